#pragma once

#include "engine/core/component.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "reactive/subject.h"

// Components that turn their object's trigger contacts into subjects, which carry the other collider.
namespace bonko {

class TriggerEnterAdapter : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override { onEnter.Emit(other); }

    Subject<Ref<Collider>> onEnter;
};

class TriggerEnterExitAdapter : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override { onEnter.Emit(other); }
    void OnTriggerExit(Collider& other) override { onExit.Emit(other); }

    Subject<Ref<Collider>> onEnter;
    Subject<Ref<Collider>> onExit;
};

/// The engine reports no lasting contacts, so whoever tracks one calls `TriggerUpdate`.
class TriggerUpdateAdapter : public Component {
public:
    void TriggerUpdate(Collider& other) { onUpdate.Emit(other); }

    Subject<Ref<Collider>> onUpdate;
};

}
