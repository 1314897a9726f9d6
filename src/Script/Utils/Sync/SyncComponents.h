// Components that keep something on their node equal to the same thing on another.
#pragma once

#include "Script/Utils/Play/TimedComponent.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace Velmora::Script::Utils {

/// `T` is a component, or `Node`.
template <class T>
class SyncComponentBase : public TimedComponent {
public:
    void DoSync()
    {
        T* target = GetNode().template As<T>();
        if (SyncFrom && target && !DisableSync) {
            InnerSync(*target, *SyncFrom);
        }
    }

    Ref<T> SyncFrom;
    bool DisableSync = false;

private:
    virtual void InnerSync(T& to, T& from) = 0;

    void Advance(float) override { DoSync(); }
};

/// Copies nothing between an orthographic camera and a perspective one.
class SyncCameraViewSize final : public SyncComponentBase<Camera> {
public:
    static void Describe(TypeBuilder<SyncCameraViewSize>& type);

private:
    void InnerSync(Camera& to, Camera& from) override;
};

class SyncMeshRenderer final : public SyncComponentBase<MeshRenderer> {
public:
    static void Describe(TypeBuilder<SyncMeshRenderer>& type);

private:
    void InnerSync(MeshRenderer& to, MeshRenderer& from) override;
};

/// Copies the world position, the world rotation and the local scale, as chosen.
class SyncTransform final : public SyncComponentBase<Node> {
public:
    static void Describe(TypeBuilder<SyncTransform>& type);

    bool IsSyncPosition = true;
    bool IsSyncRotation = false;
    bool IsSyncScale = false;

private:
    void InnerSync(Node& to, Node& from) override;
};

}  // namespace Velmora::Script::Utils
