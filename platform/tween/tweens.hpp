#pragma once
// Everything game code needs to tween: handles, sequences, transform shorthands, easings.
#include "platform/tween/ease.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/tween/tween.hpp"
