/*
 * Out-of-line helpers of the resource cache: a linear scan for an exact path, insertion at the
 * front, removal by pointer, and the file-existence test and log line that GetResource uses on a
 * cache miss or a type clash.
 */
#include "render/ZoResourceManager.h"

#include "foundation/ZoCore.h"
#include "foundation/ZoLog.h"

bool ZoResourceManager::Contains(const ZoPath& path) const {
    for (uint32_t i = 0; i < resources.Count(); ++i)
        if (resources[i]->path == path)
            return true;
    return false;
}

void ZoResourceManager::Add(ZoResource* resource) {
    if (resource)
        resources.Insert(0, resource);
}

void ZoResourceManager::Remove(ZoResource* resource) {
    resources.RemoveValue(resource);
}

bool ZoResourceManager::ContentExists(const ZoPath& path) {
    return !ZoCore::Instance()->FindLocalised(path).IsEmpty();
}

void ZoResourceManager::LogTypeMismatch(const ZoPath& path) {
    Log("[ZoResourceManager::GetResource] %s est déjà chargé sous un autre type.\n", path.CStr());
}
