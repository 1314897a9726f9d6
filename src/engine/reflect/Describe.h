// Makes a type known to content. Include it from the type's source file only:
//
//     VELMORA_COMPONENT(Toast);
//
//     void Toast::Describe(TypeBuilder<Toast>& type)
//     {
//         type.Field("KeepTime", &Toast::KeepTime).Event("FadeOut", &Toast::FadeOut);
//     }
//
// A type with no fields or events needs no `Describe`, unless it must pass on those of its base.
#pragma once

#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeRegistry.h"

#define VELMORA_COMPONENT(Type) static const bool Type##IsRegistered = ::Velmora::RegisterComponent<Type>(#Type)

/// An asset with `static std::shared_ptr<Type> Read(AssetBytes, AssetResolver&)`: `VELMORA_ASSET(Mesh, ".model");`
#define VELMORA_ASSET(Type, ...)                                                                                       \
    static const bool Type##IsRegistered = ::Velmora::RegisterAsset<Type>(#Type, {__VA_ARGS__})

/// An asset that is just its described fields: `VELMORA_DATA_ASSET(Material, ".mat");` Without an ending it is written
/// as ".asset" with `type: Name`. If it has a public `OnLoaded()`, that runs once the fields are read.
#define VELMORA_DATA_ASSET(Type, ...)                                                                                  \
    static const bool Type##IsRegistered = ::Velmora::RegisterDataAsset<Type>(#Type __VA_OPT__(, ) __VA_ARGS__)

namespace Velmora {

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    /// Takes over the fields and events of a base class.
    template <class BaseType>
    TypeBuilder& Base()
    {
        _info.Inherit(TypeOf<BaseType>(),
                      [](void* object) -> void* { return static_cast<BaseType*>(static_cast<T*>(object)); });
        return *this;
    }

    template <class Member, class Holder>
    TypeBuilder& Field(std::string_view name, Member Holder::*member)
    {
        _info.Add(FieldInfo{name, &FieldTypeOf<Member>,
                            [member](void* object) -> void* { return &(static_cast<T*>(object)->*member); }});
        return *this;
    }

    /// Lets clips call a method by name. It takes nothing, or the `ClipEvent`.
    template <class Method>
    TypeBuilder& Event(std::string_view name, Method method)
    {
        _info.Add(EventInfo{name, [method](void* object, [[maybe_unused]] const ClipEvent& event) {
                                if constexpr (std::is_invocable_v<Method, T*>) {
                                    (static_cast<T*>(object)->*method)();
                                } else {
                                    (static_cast<T*>(object)->*method)(event);
                                }
                            }});
        return *this;
    }

private:
    TypeInfo& _info;
};

template <class T>
const TypeInfo& TypeOf()
{
    static const TypeInfo info = [] {
        TypeInfo described(typeid(T));
        if constexpr (Described<T>) {
            TypeBuilder<T> builder(described);
            T::Describe(builder);
        }
        return described;
    }();
    return info;
}

template <class T>
bool RegisterComponent(std::string_view name)
{
    const auto create = [] { return std::unique_ptr<Component>(new T); };
    return TypeRegistry::Add(ComponentType{name, typeid(T), &TypeOf<T>, create});
}

template <class T>
bool RegisterAsset(std::string_view name, std::vector<std::string_view> endings)
{
    const auto read = [](AssetBytes bytes, AssetResolver& assets) -> std::shared_ptr<Asset> {
        return T::Read(bytes, assets);
    };
    return TypeRegistry::Add(AssetType{name, typeid(T), std::move(endings), nullptr, read});
}

template <class T>
bool RegisterDataAsset(std::string_view name, std::string_view ending = ".asset")
{
    const auto read = [](AssetBytes bytes, AssetResolver& assets) -> std::shared_ptr<Asset> {
        auto asset = std::make_shared<T>();
        TypeRegistry::ReadDocument(TypeOf<T>(), asset.get(), bytes, assets);
        if constexpr (requires { asset->OnLoaded(); }) {
            asset->OnLoaded();
        }
        return asset;
    };
    return TypeRegistry::Add(AssetType{name, typeid(T), {ending}, &TypeOf<T>, read});
}

}  // namespace Velmora
