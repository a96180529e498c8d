/*
 * Implements the handle through which callers reach, add, walk and delete the children of a save
 * node. Most methods start with `LockChildren`, which rejects a null handle, takes the database
 * lock and loads the children, and then work on the shared `NodeRecord`. Methods call one another
 * while holding the lock, so it has to be re-entrant. The JSON methods pass the record to
 * `ExportDocument` and `ImportDocument` under the same lock.
 */
#include "save/sg_container.h"

#include "base/log.h"
#include "save/tree/document.h"
#include "save/tree/tree.h"

namespace bonko::inline Vorlan::inline SaveGameSystem {
namespace {

bool CheckKey(const ChildKey& key)
{
    if (key.text().empty())
        Log::Error("Child key cannot empty");
    return !key.text().empty();
}

}

// `owner` is declared before `self`, so `record` is tested before it is moved from. A null node
// drops the owner and keeps no database alive.
SGContainer::SGContainer(std::shared_ptr<NodeRecord> record, std::shared_ptr<Tree> owner)
    : owner(record ? std::move(owner) : nullptr), self(std::move(record))
{}

// The null check for the whole class: methods use `self->` directly only after a call that came
// through here.
NodeRecord& SGContainer::record() const
{
    if (!self)
        throw std::logic_error("The save node is null");
    return *self;
}

DatabaseLock& SGContainer::databaseLock() const
{
    return record().tree.lock;
}

// Loading happens under the lock, so two threads cannot both load the node. The caller must keep
// the returned lock for as long as it uses the children.
std::unique_lock<DatabaseLock> SGContainer::LockChildren() const
{
    std::unique_lock lock(databaseLock());
    self->InitializeIfNot();
    return lock;
}

bool SGContainer::IsInitialized() const
{
    return record().isInitialized;
}

void SGContainer::InitializeIfNot() const
{
    const auto lock = LockChildren();
}

SGNode SGContainer::operator[](const ChildKey& key) const
{
    // Comes before the lock, so an empty key gives a null node without loading anything.
    if (!CheckKey(key))
        return {};
    const auto lock = LockChildren();
    return {self->GetOrCreateChild(key.text()), owner};
}

SGNode SGContainer::AddChild(const ChildKey& key) const
{
    return (*this)[key];
}

SGNode SGContainer::AddChild() const
{
    const auto lock = LockChildren();
    // Steps over numbers already used as explicit keys: at 4, with a child "5" present, the new
    // one is "6". The lock is held from the search to the creation, so no other thread can take
    // the number between.
    do
        ++self->childKeySeq;
    while (HasChild(self->childKeySeq.load()));
    return AddChild(self->childKeySeq.load());
}

bool SGContainer::HasChild(const ChildKey& key) const
{
    const auto lock = LockChildren();
    // An empty key is simply false here, with nothing logged.
    return !key.text().empty() && self->children.Contains(key.text());
}

SGNode SGContainer::TryGetChild(const ChildKey& key) const
{
    const std::scoped_lock lock(databaseLock());
    // `operator[]` would create a missing child, so it is reached only after `HasChild`; holding
    // the lock over both keeps the child from being deleted between them.
    return CheckKey(key) && HasChild(key) ? (*this)[key] : SGNode();
}

SGNode SGContainer::TryGetChild(std::initializer_list<ChildKey> path) const
{
    return TryGetChild(std::span(path));
}

SGNode SGContainer::TryGetChild(std::span<const ChildKey> path) const
{
    const std::scoped_lock lock(databaseLock());
    if (path.empty()) {
        if (!self->IsDatabase())
            Log::Error("Child keys cannot empty");
        return {};
    }
    const SGNode child = TryGetChild(path.front());
    // Goes down one key per call: for a, b, c the child "a" is asked for b, c. The first missing
    // child ends the walk as null.
    return child && path.size() > 1 ? child.TryGetChild(path.subspan(1)) : child;
}

SGNode SGContainer::GetChildAt(int index) const
{
    const auto lock = LockChildren();
    if (index < 0 || index >= self->children.size())
        throw std::out_of_range(fmt::format("There is no child at index {}", index));
    return {self->children.At(index), owner};
}

int SGContainer::ChildCount() const
{
    const auto lock = LockChildren();
    return self->children.size();
}

void SGContainer::DeleteChild(const ChildKey& key) const
{
    if (!CheckKey(key))
        return;
    const auto lock = LockChildren();
    if (const auto child = self->children.Find(key.text()))
        self->DeleteChildren({&child, 1});
    else
        Log::Info("Has no child with this key to delete: {}", key.text());
}

void SGContainer::DeleteChildAt(int index) const
{
    // Held over both steps, since a deletion by another thread would shift the indexes and the
    // wrong child would go.
    const auto lock = LockChildren();
    DeleteChild(GetChildAt(index).Key());
}

void SGContainer::DeleteAllChild() const
{
    const auto lock = LockChildren();
    self->DeleteAllChildren();
}

int SGContainer::DeleteAllChild(const std::function<bool(const SGNode&)>& match) const
{
    const auto lock = LockChildren();
    if (self->children.size() == 0)
        return 0;
    // Matches are gathered first, because deleting during the walk would make the loop throw.
    std::vector<ChildTable::Child> matched;
    for (const SGNode& child : *this) {
        if (match(child))
            matched.push_back(child.self);
    }
    self->DeleteChildren(matched);
    return static_cast<int>(matched.size());
}

ChildIterator SGContainer::begin() const
{
    return GetEnumerator().begin();
}

ChildRange SGContainer::GetEnumerator() const
{
    // The range gets its own share of the record, so it may outlive this handle.
    return {record().shared_from_this(), owner, ChildOrder::Slots};
}

ChildRange SGContainer::GetEnumerableExactOrder() const
{
    return {record().shared_from_this(), owner, ChildOrder::Creation};
}

std::int64_t SGContainer::ChildKeySeq() const
{
    InitializeIfNot();
    return self->childKeySeq;
}

void SGContainer::SetChildKeySeq(std::int64_t value) const
{
    record().childKeySeq = value;
}

SaveJson SGContainer::ToJsonNode() const
{
    const std::scoped_lock lock(databaseLock());
    return ExportDocument(*self);
}

std::string SGContainer::ToJson() const
{
    return ToJsonNode().ToString();
}

void SGContainer::FromJsonNode(const SaveJson& document) const
{
    const std::scoped_lock lock(databaseLock());
    // A document that is not taken in marks nothing as changed.
    if (ImportDocument(*self, document)) {
        self->MarkParentChanged();
        self->MarkChanged();
    }
}

void SGContainer::FromJsonInternal(std::string_view text, bool setChanged) const
{
    // Parsing before locking keeps other threads from waiting on it, and a malformed text fails
    // before the node is touched.
    const SaveJson document = SaveJson::Parse(text);
    const std::scoped_lock lock(databaseLock());
    if (setChanged)
        FromJsonNode(document);
    else
        ImportDocument(*self, document);
}

}
