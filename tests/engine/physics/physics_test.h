/*
 * Common ground for the physics tests: builders for simple scenes, a component that records
 * contacts, and a way to advance by physics steps. Objects made by Box carry a ContactRecorder, so
 * a test can run some steps and then compare the texts from HeardBy with the contacts it expects.
 */
#pragma once

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace bonko {

/// Writes down what it hears: "hit NAME", "enter NAME", "exit NAME".
class ContactRecorder : public Component, public ContactListener {
public:
    std::vector<std::string> heard;
    Collision lastCollision;
    // Starts as an empty function rather than a null one, since Note calls it without a check and
    // a null std::function throws.
    std::function<void()> onContact = [] {};

private:
    void OnCollisionEnter(const Collision& collision) override
    {
        lastCollision = collision;
        Note("hit ", *collision.collider);
    }
    void OnTriggerEnter(Collider& other) override { Note("enter ", other); }
    void OnTriggerExit(Collider& other) override { Note("exit ", other); }

    void Note(const char* what, const Collider& other)
    {
        // The text is stored before the callback runs, so onContact can already see the contact
        // that set it off.
        heard.push_back(what + other.object().name);
        onContact();
    }
};

class PhysicsTest : public EngineTest {
protected:
    enum class Kind { Static, Kinematic, Dynamic };

    /// A box that records its contacts. Dynamic ones are weightless.
    static Object& Box(std::string name, Kind kind, Vec3 position, Vec3 size = Vec3{1})
    {
        Object& object = Object::Create(std::move(name));
        // Placed before the collider and the body are added, so that both start out at this
        // position.
        object.SetPosition(position);
        object.Add<BoxCollider>(size);
        object.Add<ContactRecorder>();
        if (kind != Kind::Static) {
            auto& body = object.Add<Rigidbody>();
            body.useGravity = false;
            body.SetKinematic(kind == Kind::Kinematic);
        }
        return object;
    }

    /// Its top is at height 0.
    static Object& Floor() { return Box("floor", Kind::Static, {0, -0.5f, 0}, {100, 1, 100}); }

    /// A square of two triangles in the x-y plane.
    static TriangleSoup Sheet(float halfSize)
    {
        const float h = halfSize;
        return {{{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}}, {0, 1, 2, 0, 2, 3}};
    }

    static Rigidbody& BodyOf(const Object& object) { return object.Require<Rigidbody>(); }
    static std::vector<std::string>& HeardBy(const Object& object) { return object.Require<ContactRecorder>().heard; }

    static void RunSteps(int count = 1)
    {
        // Counts physics steps rather than frames, running frames until the step count has gone up
        // by `count`. A count of 0 runs none.
        const std::int64_t last = Time::physicsStepCount() + count;
        while (Time::physicsStepCount() < last)
            RunFrames();
    }
};

}
