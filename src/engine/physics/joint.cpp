/*
 * Keeps a joint's link in the physics world while the joint is enabled and has a connected body.
 */
#include "engine/physics/joint.h"

#include "base/global.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/world.h"

namespace bonko {

void Joint::SetConnectedBody(Ref<Rigidbody> body)
{
    // Must come first: `Connect` does nothing while a link exists.
    Disconnect();
    connected = body;
    if (activeAndEnabled())
        Connect();
}

void Joint::OnEnable()
{
    Connect();
}

void Joint::OnDisable()
{
    Disconnect();
}

void Joint::Connect()
{
    if (connected && !link)
        link = &Global<physics::World>().Add(*this);
}

void Joint::Disconnect()
{
    if (auto* world = ExistingGlobal<physics::World>(); world && link)
        world->Remove(*link);
    link = nullptr;
}

}
