#include "toolkit/scene_object.h"

#include <algorithm>

namespace {

std::uint64_t nextObjectId() {
    static std::uint64_t last_id = 0;
    return ++last_id;
}

// DeleteChildren takes the last child first, so the search starts from the back and finds it
// at once; erasing keeps the order of the rest.
template <typename Item>
void eraseOne(std::vector<Item*>& items, const Item* item) {
    auto found = std::find(items.rbegin(), items.rend(), item);
    if (found != items.rend()) items.erase(std::next(found).base());
}

}  // namespace

void ObjectLinkBase::attach(TFmxObject* target) {
    if (target_ == target) return;
    if (target_) eraseOne(target_->links_, this);
    target_ = target;
    if (target_) target_->links_.push_back(this);
}

TFmxObject::TFmxObject(TFmxObject* owner) : owner_(owner), id_(nextObjectId()) {
    if (owner_) owner_->components_.push_back(this);
}

TFmxObject::~TFmxObject() {
    // Leaving first means no owner or parent can reach this object while its own children
    // and components are destroyed, however the two link graphs interleave.
    leaveOwner();
    leaveParent();
    for (ObjectLinkBase* link : links_) link->target_ = nullptr;
    links_.clear();
    DeleteChildren();
    while (!components_.empty()) delete components_.back();
}

void TFmxObject::Free() { delete this; }

void TFmxObject::DeleteChildren() {
    while (!children_.empty()) delete children_.back();
}

void TFmxObject::setParent(TFmxObject* parent) {
    if (parent == parent_ || (parent && isSelfOrAncestorOf(parent))) return;
    leaveParent();
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        parent_->childrenChanged();
    }
}

void TFmxObject::childrenChanged() {
    if (parent_) parent_->childrenChanged();
}

void TFmxObject::leaveOwner() {
    if (!owner_) return;
    eraseOne(owner_->components_, this);
    owner_ = nullptr;
}

void TFmxObject::leaveParent() {
    if (!parent_) return;
    TFmxObject* old_parent = parent_;
    eraseOne(old_parent->children_, this);
    parent_ = nullptr;
    old_parent->childrenChanged();
}

bool TFmxObject::isSelfOrAncestorOf(const TFmxObject* object) const {
    for (const TFmxObject* step = object; step; step = step->parent_) {
        if (step == this) return true;
    }
    return false;
}
