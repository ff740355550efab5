/*
 * Gathers the references and errors of template fields, then fills the references in as a second
 * step. Reading a reference only queues its selector, because the object it names may not have
 * been built yet. ResolveRefs later walks each selector with Select and passes the object and
 * index to the reference's assign function, which sets the field or returns a problem. An empty
 * problem text means success throughout.
 */
#include "engine/core/ComponentFields.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <charconv>

namespace engine {

// Holds the JSON by reference, so it must outlive the reader. Without a shared counter, errors_
// points at the reader's own, so it is never null.
FieldReader::FieldReader(const nlohmann::json& fields, std::string where, SceneObject* self,
                         std::vector<PendingRef>* refs, TemplateErrors* errors)
    : fields_(fields), where_(std::move(where)), self_(self), refs_(refs), errors_(errors ? errors : &ownErrors_) {}

void FieldReader::Error(std::string_view field, std::string_view problem) {
    if (field.empty()) Log::Error("[Templates] {}: {}", where_, problem);
    else Log::Error("[Templates] {} field '{}' {}", where_, field, problem);
    ++errors_->count;
}

void FieldReader::CheckUnknownKeys() {
    // Only an object has keys; calling key() on an array's iterator would throw.
    if (!fields_.is_object()) return;
    for (auto it = fields_.begin(); it != fields_.end(); ++it) {
        const std::string& key = it.key();
        if (key == "type") continue;
        if (std::find(known_.begin(), known_.end(), key) != known_.end()) continue;
        Error(key, "is not a field of this component");
    }
}

void FieldReader::AddRef(PendingRef pending) {
    // The field's address identifies it, so a second read replaces the first selector. ReadRef has
    // already refused a null refs_.
    std::erase_if(*refs_, [&](const PendingRef& p) { return p.field == pending.field; });
    refs_->push_back(std::move(pending));
}

void FieldReader::DropList(const void* list) {
    // Matches the list, not the field addresses, since refilling the list may move its entries; a
    // stale entry could also index past the end of a shorter list.
    if (refs_ != nullptr) std::erase_if(*refs_, [&](const PendingRef& p) { return p.list == list; });
}

namespace fields_detail {

std::string NoComponent(std::string_view typeName, int index) {
    if (index == 0) return fmt::format("the object has no {}", typeName);
    return fmt::format("the object has no {} number {} (counting from 0)", typeName, index);
}

}  // namespace fields_detail

namespace {

struct Selected {
    SceneObject* object = nullptr;
    int index = 0;
    std::string problem;
};

// Follows a selector ("", ".", "Body/Gun", "../Wing", "Guns[2]", "[1]") from an object.
Selected Select(SceneObject& self, std::string_view selector) {
    Selected out;
    std::string_view path = selector;
    // "Guns[2]" gives index 2 and path "Guns"; "[1]" leaves an empty path, so the starting object
    // itself with index 1. Without brackets the index stays 0.
    if (!path.empty() && path.back() == ']') {
        const auto open = path.rfind('[');
        const std::string_view digits =
            open == std::string_view::npos ? std::string_view{} : path.substr(open + 1, path.size() - open - 2);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out.index);
        // The parse must use up all the digits, so "[1x]" is refused; from_chars accepts a minus
        // sign, hence the check for negatives.
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || out.index < 0) {
            out.problem = fmt::format("has a bad selector '{}': the component index is written [0], [1], ...", selector);
            return out;
        }
        path = path.substr(0, open);
    }
    SceneObject* at = &self;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // "Body/" leaves nothing after the slash and ends the loop, so it means "Body", while
        // "/Body" yields an empty part and is refused.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part == ".") continue;
        if (part.empty()) {
            out.problem = fmt::format("has a bad selector '{}': an empty name between slashes", selector);
            return out;
        }
        if (part == "..") {
            Transform* parent = at->transform().parent();
            if (parent == nullptr) {
                out.problem = fmt::format("has a bad selector '{}': it goes above the root object", selector);
                return out;
            }
            at = &parent->gameObject();
            continue;
        }
        Transform* child = at->transform().Find(part);
        if (child == nullptr) {
            out.problem = fmt::format("finds no object '{}' (no child '{}' under '{}')", selector, part, at->name());
            return out;
        }
        at = &child->gameObject();
    }
    out.object = at;
    return out;
}

}  // namespace

void ResolveRefs(std::vector<PendingRef>& refs, TemplateErrors& errors) {
    for (PendingRef& ref : refs) {
        Selected selected = Select(*ref.self, ref.selector);
        std::string problem = std::move(selected.problem);
        // The object stays null when Select failed, so its problem text is kept and assign never
        // runs.
        if (selected.object != nullptr) {
            problem = ref.assign(*selected.object, selected.index);
            if (!problem.empty()) problem = fmt::format("'{}': {}", ref.selector, problem);
        }
        if (problem.empty()) continue;
        Log::Error("[Templates] {} field '{}' {}", ref.where, ref.key, problem);
        ++errors.count;
    }
    refs.clear();
}

}  // namespace engine
