// What the car and each of its parts share: a health, and dents that deepen as it falls.
#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

class MeshRenderer;

namespace STC {

class Battered : public Component {
public:
    static float QuartEaseOut(float time);

    int MaxHealth() const { return _maxHealth; }
    /// The last hit may take it below 0.
    int Health() const { return _health; }
    void SetHealth(int health);
    /// From 0 to 1.
    float HealthPercent() const;

    /// Fills that share of the mesh's blend shapes, one after another. The later ones are left as they are.
    void Rust(float percent);

protected:
    /// Sets the most health that it can have, and gives it that.
    void Renew(int maxHealth);
    void SetDentedMesh(MeshRenderer* renderer);
    /// Whether a hit would take the health from `limit` or more to less.
    bool FallsBelow(int limit, int damage) const { return _health >= limit && _health - damage < limit; }

private:
    void UpdateMeshRenderer();

    Ref<MeshRenderer> _skinnedMeshRenderer;
    int _maxHealth = 0;
    int _health = 0;
};

}  // namespace STC
}  // namespace Velmora
