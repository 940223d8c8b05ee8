/*
 * Turns one reward record into a ResourceToReceive, asking for an amount of at least 0 and no
 * further fields.
 */
#include "game/progression/definition_reading.h"

ResourceToReceive ReadResourceToReceive(engine::JsonReader& r) {
    ResourceToReceive reward;
    reward.resourceType = r.Enum("resourceType", kResourceTypeNames);
    reward.resourceAmount = r.Required<float>("resourceAmount", engine::AtLeast(0.f));
    r.RejectOtherFields();
    return reward;
}
