// The base of every 3D scene object: an owner link, a parent link and a unique id.
//
// Two separate links, because what an object lives with and where it is drawn may differ:
// - the owner is fixed at construction (`new TCube(owner)`) and destroys the objects it owns
//   when it is itself destroyed;
// - the parent (`setParent`) decides in whose frame an object is drawn; destroying a parent
//   also destroys the children still attached to it.
// `Free` destroys an object at once and removes it from its owner and its parent, so the
// owner and the parent never hold a destroyed object. Objects that have an owner or a parent
// must be created with `new`; `Free` and `delete` are the same thing.
//
// Everything here runs on the user-interface thread only.
#pragma once

#include <cstdint>
#include <vector>

class TFmxObject;

// The untyped half of ObjectLink; TFmxObject clears it when the target is destroyed.
class ObjectLinkBase {
public:
    ObjectLinkBase() = default;
    ObjectLinkBase(const ObjectLinkBase&) = delete;
    ObjectLinkBase& operator=(const ObjectLinkBase&) = delete;
    ~ObjectLinkBase() { attach(nullptr); }

protected:
    void attach(TFmxObject* target);
    TFmxObject* target_ = nullptr;

private:
    friend class TFmxObject;
};

// A non-owning pointer to a scene object that becomes null when that object is destroyed,
// so a property such as `MaterialSource` or a form's `Camera` never dangles.
// Assign a pointer to set it; it converts back to a plain pointer.
template <typename Target>
class ObjectLink : public ObjectLinkBase {
public:
    ObjectLink() = default;
    ObjectLink& operator=(Target* target) {
        attach(target);
        return *this;
    }
    operator Target*() const { return static_cast<Target*>(target_); }
    Target* operator->() const { return static_cast<Target*>(target_); }
    Target* get() const { return static_cast<Target*>(target_); }
};

class TFmxObject {
public:
    // Registers the new object with its owner, if any; the owner is never changed later.
    explicit TFmxObject(TFmxObject* owner = nullptr);
    // Leaves the owner and the parent first, then destroys the children still attached and
    // every owned object that is still alive.
    virtual ~TFmxObject();
    TFmxObject(const TFmxObject&) = delete;
    TFmxObject& operator=(const TFmxObject&) = delete;

    // Destroys this object at once (the same as `delete`).
    void Free();
    // Destroys every child still attached, last first. Owned objects that are not children
    // stay alive.
    void DeleteChildren();

    TFmxObject* Owner() const { return owner_; }
    TFmxObject* Parent() const { return parent_; }
    // Moves the object under a new parent, appended after its siblings; nullptr detaches it.
    // A parent that is the object itself or one of its descendants would make a cycle and is
    // ignored.
    void setParent(TFmxObject* parent);
    const std::vector<TFmxObject*>& Children() const { return children_; }
    const std::vector<TFmxObject*>& Components() const { return components_; }

    // Unique for the whole run of the program, never reused; caches key on it.
    std::uint64_t id() const { return id_; }

protected:
    // Called on the parent chain when a child is attached or detached; the scene root uses it
    // to schedule a redraw. The default passes the news up to the parent.
    virtual void childrenChanged();

private:
    friend class ObjectLinkBase;
    void leaveOwner();
    void leaveParent();
    bool isSelfOrAncestorOf(const TFmxObject* object) const;

    TFmxObject* owner_ = nullptr;
    TFmxObject* parent_ = nullptr;
    std::vector<TFmxObject*> children_;
    std::vector<TFmxObject*> components_;
    std::vector<ObjectLinkBase*> links_;
    std::uint64_t id_;
};
