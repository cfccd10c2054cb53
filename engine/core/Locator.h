// Service locator for engine-wide back ends (the key-value store, settings, audio and render
// devices). The application provides them at start; tests provide their own.
#pragma once

namespace eng {

template <class T>
struct Locator {
    static T* Get() { return instance; }
    static void Provide(T* service) { instance = service; }

private:
    static inline T* instance = nullptr;
};

// Provides a service for one scope and restores the previous one (tests).
template <class T>
class ScopedProvide {
public:
    explicit ScopedProvide(T* service) : previous(Locator<T>::Get()) { Locator<T>::Provide(service); }
    ~ScopedProvide() { Locator<T>::Provide(previous); }
    ScopedProvide(const ScopedProvide&) = delete;
    ScopedProvide& operator=(const ScopedProvide&) = delete;

private:
    T* previous;
};

}  // namespace eng
