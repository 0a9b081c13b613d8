#pragma once
// Intrusive reference counting for engine objects (nodes, actions, textures, listeners).
//
// Why intrusive and not std::shared_ptr: the widget toolkit and the engine hand plain `Node*` around
// (a parent's child list, a button's content node, an action's target), and any holder of such a pointer
// can take a strong reference again (`RefPtr<Node>(raw)`) without a control block. A node is destroyed
// when its last reference goes: the parent's child list, a RefPtr held by a widget, or the running
// scene. Removing a node from its parent therefore never destroys it while someone else still holds it.
//
// Create objects with `engine::Make<T>(...)`; never put a Ref-derived object on the stack. Counting is
// not atomic: engine objects live on the main thread only.

#include <boost/intrusive_ptr.hpp>
#include <utility>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void Retain() const { ++references_; }
    void Release() const {
        if (--references_ == 0) {
            delete this;
        }
    }
    int GetReferenceCount() const { return references_; }

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    mutable int references_ = 0;
};

inline void intrusive_ptr_add_ref(const Ref* ref) {
    ref->Retain();
}
inline void intrusive_ptr_release(const Ref* ref) {
    ref->Release();
}

template <class T>
using RefPtr = boost::intrusive_ptr<T>;

// The one place where engine objects are allocated; the returned pointer holds the first reference.
template <class T, class... Args>
RefPtr<T> Make(Args&&... args) {
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace engine
