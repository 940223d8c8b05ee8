#pragma once
// Single access points for the game's managers.
//
// Singleton<T>: a scene component found in the scene or created on first use;
//   a later duplicate removes its own scene object while it is being created.
// SceneSingleton<T>: registers itself when created; never searches or creates.
// SingletonDataAsset<T>: the one data asset of type T, from the loaded assets
//   or else from the resources folder.
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/type_name.h"
#include "game/foundation/i_singelton.h"

// The base every singleton component derives from: its creation step is Awake.
template <class T>
class SingletonBase : public engine::Component {};

template <class T>
class Singleton : public SingletonBase<T>, public ISingelton {
public:
    // Editor-authored: keep the scene object alive across scene loads.
    bool DontDestroyLoad = false;
    bool m_IsSingletonLogsEnabled = false;
    // While set, Instance neither finds nor creates. Nothing in the game sets it.
    static inline bool applicationIsQuitting = false;

    static T* Instance() {
        if (T* found = s_Instance.get()) return found;
        s_Instance = engine::FindObjectOfType<T>();
        if (!s_Instance) {
            if (applicationIsQuitting && engine::Engine::HasCurrent()) {
                engine::Log::Warning("[Singleton] IsQuitting Instance '" + engine::TypeName<T>() +
                                     "' is null, returning.");
                return nullptr;
            }
            engine::GameObject* go =
                engine::GameObject::Create("[Singleton] " + engine::TypeName<T>());
            s_Instance = go->AddComponent<T>();  // its Awake registers it too
            engine::Log::Info("[Singleton] An instance of '" + engine::TypeName<T>() +
                              "' was created: " + go->ToString());
        } else if (s_Instance->IsSingletonLogsEnabled()) {
            engine::Log::Info("[Singleton] Found instance of '" + engine::TypeName<T>() +
                              "': " + s_Instance->gameObject().name());
        }
        return s_Instance.get();
    }

    // True when no live instance is registered. Never searches or creates.
    static bool IsInstanceNull() { return s_Instance.get() == nullptr; }

    bool IsSingletonLogsEnabled() const override { return m_IsSingletonLogsEnabled; }
    void SetIsSingletonLogsEnabled(bool enabled) override { m_IsSingletonLogsEnabled = enabled; }

    void setDontDestroyOnLoad() {
        DontDestroyLoad = true;
        if (this->transform().parent()) this->transform().SetParent(nullptr);
        this->gameObject().SetDontDestroyOnLoad(true);
    }

    // Runs once, at the end of the creation step of the instance that is kept.
    virtual void OnAwakeEvent() {}

protected:
    // The creation step.
    void Awake() override {
        if (!s_Instance) {
            s_Instance = this->gameObject().template GetComponent<T>();
        } else if (s_Instance.get() != static_cast<T*>(this)) {
            // A duplicate: its whole scene object goes, and nothing more runs for it.
            engine::Destroy(&this->gameObject());
            return;
        }
        if (DontDestroyLoad) setDontDestroyOnLoad();
        OnAwakeEvent();
    }

private:
    static inline engine::Ref<T> s_Instance;
};

template <class T>
class SceneSingleton : public engine::Component {
public:
    static T* Instance() {
        if (!_instance) engine::Log::Error(engine::TypeName<T>() + " is NULL");
        return _instance.get();
    }

protected:
    virtual void Init() {}

    // The creation step; the last one created wins the slot.
    void Awake() final {
        _instance = static_cast<T*>(this);
        Init();
    }

private:
    static inline engine::Ref<T> _instance;
};

template <class T>
class SingletonDataAsset {
public:
    virtual ~SingletonDataAsset() = default;

    static T* Instance() {
        if (s_Instance) return s_Instance.get();
        std::vector<std::shared_ptr<T>> all = engine::Resources::Loaded<T>();
        if (all.empty()) all = engine::Resources::LoadAll<T>();
        if (!all.empty()) {
            if (all.front()) s_Instance = all.front();
            if (all.size() > 1) {
                engine::Log::Error("[SingletonDataAsset] You have more than 1 object of type - " +
                                   engine::FullTypeName<T>() + ". Choosing first.");
            } else {
                return s_Instance.get();
            }
        } else {
            engine::Log::Error("[SingletonDataAsset] Something is wrong. Can't find the object - " +
                               engine::FullTypeName<T>() +
                               ". Make sure it's on the Resources folder.");
        }
        return s_Instance.get();
    }

    // Forgets the found asset, so the next read looks again (tests and reloads).
    static void ResetInstance() { s_Instance.reset(); }

private:
    static inline std::shared_ptr<T> s_Instance;
};
