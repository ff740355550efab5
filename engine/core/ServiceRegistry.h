#pragma once
// ServiceRegistry: the World's facilities that other code looks up by type
// (tweens, physics, audio, input, renderer). Each World owns one:
//
//     world.services().Add<TweenManager>(std::make_unique<TweenManager>());  // owned
//     world.services().Set<AudioOutput>(sharedAudio);                         // not owned
//     if (auto* tweens = World::Current().services().Get<TweenManager>()) ...
//
// A service is keyed by the type it was added under (not its dynamic type):
// `Add<Renderer>(std::make_unique<SoftwareRenderer>())` is found by `Get<Renderer>()`.
// Adding a type again replaces (and, if owned, destroys) the earlier service.
// When the World dies, after its objects were torn down, owned services are
// destroyed in reverse order of adding, so a service may use the ones added before it.
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {

class ServiceRegistry {
public:
    ServiceRegistry() = default;
    ~ServiceRegistry();
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    // Takes ownership. Returns the service (a null pointer adds nothing and logs an error).
    template <typename T>
    T* Add(std::unique_ptr<T> service) {
        T* raw = service.get();
        if (raw == nullptr) {
            ReportNull(typeid(T));
            return nullptr;
        }
        Put(typeid(T), raw, std::make_unique<Owned<T>>(std::move(service)));
        return raw;
    }
    // Registers a service owned elsewhere; it must outlive its registration.
    template <typename T>
    T& Set(T& service) {
        Put(typeid(T), &service, nullptr);
        return service;
    }
    // The service added under T, or nullptr.
    template <typename T>
    T* Get() const {
        return static_cast<T*>(Find(typeid(T)));
    }
    template <typename T>
    bool Has() const {
        return Find(typeid(T)) != nullptr;
    }
    // Unregisters (and, if owned, destroys) the service added under T; false if none.
    template <typename T>
    bool Remove() {
        return Erase(typeid(T));
    }
    // Destroys every owned service, newest first, and forgets all of them.
    void Clear();
    std::size_t size() const { return entries_.size(); }

private:
    struct Holder {
        virtual ~Holder() = default;
    };
    template <typename T>
    struct Owned final : Holder {
        explicit Owned(std::unique_ptr<T> p) : service(std::move(p)) {}
        std::unique_ptr<T> service;
    };
    struct Entry {
        // Compared first: the one type_info of a type is mostly one object, and comparing the
        // addresses reads no names (the names of the others lie cold in memory).
        const std::type_info* info;
        std::type_index type;
        void* service;
        std::unique_ptr<Holder> owner;  // null for Set
    };

    void Put(const std::type_info& type, void* service, std::unique_ptr<Holder> owner);
    void* Find(const std::type_info& type) const;
    bool Erase(const std::type_info& type);
    static void ReportNull(const std::type_info& type);

    std::vector<Entry> entries_;  // in order of adding
};

}  // namespace engine
