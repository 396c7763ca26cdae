#pragma once

#include "platform/scene/component.h"

namespace od {

/// A hook for bringing colleagues in during play. The office's own are seated from the start.
class NPCManager : public Component {
public:
    static inline Handle<NPCManager> instance;

    void SpawnAndSitNPCs() {}

private:
    void onCreate() override {
        if (!instance) instance = *this;
    }
};

} // namespace od
