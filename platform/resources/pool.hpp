#pragma once
// Object pools: ObjectPool per template path, reached through Pools::Get(path).
#include "platform/resources/object_pool.hpp"
#include "platform/resources/pools.hpp"
