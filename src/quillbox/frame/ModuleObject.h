// ModuleObject<T>: storage for one module-wide object whose lifetime the module
// lifecycle controls explicitly.
//
// The storage is constant-initialised, so no C++ static initialisation order is
// involved: the object exists between construct() (called by the module-start
// sequence in its fixed order) and destroy() (called in reverse at module end).
// Using it outside that window is a programming error and asserts.
#pragma once

#include <cassert>
#include <new>
#include <utility>

namespace quillbox {

template<typename T>
class ModuleObject {
public:
    constexpr ModuleObject() = default;
    ModuleObject(const ModuleObject&) = delete;
    ModuleObject& operator=(const ModuleObject&) = delete;

    template<typename... Arguments>
    void construct(Arguments&&... arguments)
    {
        assert(!m_live);
        new (m_storage) T(std::forward<Arguments>(arguments)...);
        m_live = true;
    }

    void destroy()
    {
        if (!m_live)
            return;
        get().~T();
        m_live = false;
    }

    bool is_live() const { return m_live; }

    T& get()
    {
        assert(m_live);
        return *std::launder(reinterpret_cast<T*>(m_storage));
    }
    T& operator*() { return get(); }
    T* operator->() { return &get(); }

private:
    alignas(T) unsigned char m_storage[sizeof(T)] {};
    bool m_live = false;
};

} // namespace quillbox
