/*
 * A projectile that touches this voxel makes the owning cube remove voxels around the hit, and is
 * then deactivated even if there is no cube.
 */
#include "game/blocks/voxel_component.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/blocks/destructible_cube.h"

void VoxelComponent::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject& other = collision.gameObject();
    // The first contact is read below, so a collision without contacts leaves the projectile
    // active.
    if (!other.CompareTag(kProjectileTag) || collision.contacts.empty()) return;
    if (DestructibleCube* cube = parentCube.get())
        cube->DestroyVoxelsAt(collision.contacts[0].point, cube->destructionRadius);
    other.SetActive(false);
}

void VoxelComponent::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(kProjectileTag)) return;
    if (DestructibleCube* cube = parentCube.get())
        cube->DestroyVoxelsAt(other.transform().position(), cube->destructionRadius);
    other.gameObject().SetActive(false);
}
