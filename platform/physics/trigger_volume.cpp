/*
 * The component's side of a trigger volume: it registers with the world's simulation on waking,
 * then answers queries from the record it points to.
 */
#include "platform/physics/trigger_volume.hpp"

#include <algorithm>

#include "platform/object/world.hpp"
#include "platform/physics/bullet_records.hpp"
#include "platform/physics/rigid_body_world.hpp"

namespace platform {

TriggerVolume::TriggerVolume(BodyShape shape) : _shape(std::move(shape)) {}

// Leaves _record alone, since the simulation owns it.
TriggerVolume::~TriggerVolume() = default;

void TriggerVolume::Awake() { gameObject().world().System<RigidBodyWorld>().Register(*this); }

bool TriggerVolume::Contains(const RigidBody& body) const {
    // With no record attached, the volume holds nobody.
    if (!_record) return false;
    const std::uint32_t id = body.id();
    return std::any_of(_record->current.begin(), _record->current.end(),
                       [id](const physics_detail::Overlap& o) { return o.id == id; });
}

std::size_t TriggerVolume::OverlapCount() const { return _record ? _record->current.size() : 0; }

bool TriggerVolume::IsSimulated() const { return _record && _record->inWorld; }

}  // namespace platform
