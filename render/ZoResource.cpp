#include "render/ZoResource.h"

#include "render/ZoResourceManager.h"

ZoResource::~ZoResource() {
    // The manager outlives every resource, but a resource destroyed during
    // exit must not create it again.
    if (ZoResourceManager::HasInstance())
        ZoResourceManager::Instance()->Remove(this);
}

void ZoResource::DestroyUnreferenced() {
    if (ZoResourceManager::HasInstance())
        ZoResourceManager::Instance()->Remove(this);
    delete this;
}
