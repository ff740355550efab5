#pragma once
// Scene: a light value naming a loaded scene. Every root object belongs to one
// scene; children belong to their root's scene. Objects marked persistent
// (World::DontDestroyOnLoad) live in the persistent scene and survive loads.
#include <string>

namespace engine {

struct Scene {
    int handle = 0;          // unique per load; 0 = invalid
    int buildIndex = -1;     // registry index (-1 for the start-up scene and the persistent scene)
    std::string name;

    bool IsValid() const { return handle != 0; }
    bool operator==(const Scene& o) const { return handle == o.handle; }

    static constexpr int kPersistentHandle = 1;  // the "DontDestroyOnLoad" scene
};

}  // namespace engine
