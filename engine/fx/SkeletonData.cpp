/*
 * Builds a SkeletonData from JSON and answers lookups by name or index on the result. LoadFile and
 * Parse turn their input into a JSON value and pass it to FromJson, which lets a Loader fill a new
 * object section by section. Names are resolved to indices while loading, so each section can
 * refer only to what has been stored before it. The Loader's reader remembers a failure, and the
 * helpers return false to unwind as soon as one is reported. On failure the half-filled object is
 * dropped and an empty one is returned in its place.
 */
#include "engine/fx/SkeletonData.h"

#include "engine/fx/FxJsonReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

using nlohmann::json;

namespace {
constexpr const char* kTag = "Skeleton";

// Linear search that returns the first match. The index doubles as the id stored elsewhere, so the
// vectors must not be reordered once something refers to them.
template <typename T>
int FindByName(const std::vector<T>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return -1;
}
}  // namespace

// Reads one file strictly: the first problem is reported and the whole data set is dropped.
class SkeletonData::Loader {
public:
    // Keeps a reference to the object being filled, so that object must outlive the loader.
    Loader(SkeletonData& out, std::string_view source)
        : d_(out), r_(kTag, source, FxJsonReader::Mode::StopAtFirst) {}

    // The && chain fixes the order and stops at the first section that fails. Slots look up bones,
    // skins look up slots, the setup check needs the skins, and animations refer to bones, slots,
    // skin regions and events. Moving a section forward would make valid names look unknown.
    bool Load(const json& j) {
        if (!j.is_object()) return Fail("", "the top level must be a JSON object");
        return Bones(j) && Slots(j) && Skins(j) && SetupAttachmentsExist() && Events(j) && Animations(j);
    }

private:
    // Returns false in every case so that callers can report and leave in one statement.
    bool Fail(std::string_view field, std::string_view problem) {
        r_.Fail(field, problem);
        return false;
    }

    // Present and of the right shape, or absent; `present` tells which.
    bool Container(const json& obj, const char* key, std::string_view path, bool wantArray, const json*& out) {
        // Cleared first, so an absent key leaves null and the caller can tell it from an empty
        // container. A key that holds JSON null counts as present and fails the shape test below.
        out = nullptr;
        const auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (wantArray ? !it->is_array() : !it->is_object())
            return Fail(FxJsonReader::Join(path, key), wantArray ? "expected an array" : "expected an object");
        out = &*it;
        return true;
    }

    // Checks the element's own type first, so callers run this before reading optional fields from
    // the same element. Absence is tested separately because String also returns false for a
    // missing field without marking the reader as failed.
    bool RequiredName(const json& obj, std::string_view path, const char* key, std::string& out) {
        if (!obj.is_object()) return Fail(path, "expected an object");
        if (!obj.contains(key)) return Fail(FxJsonReader::Join(path, key), "is missing");
        if (!r_.String(obj, path, key, out)) return false;
        if (out.empty()) return Fail(FxJsonReader::Join(path, key), "must not be empty");
        return true;
    }

    // Reads optional floats in the order given. An absent field leaves the target's default in
    // place, which is why the result of Number is ignored and only Failed decides whether to stop.
    bool Numbers(const json& obj, std::string_view path, std::initializer_list<std::pair<const char*, float*>> fields) {
        for (const auto& [key, out] : fields) {
            r_.Number(obj, path, key, *out);
            if (r_.Failed()) return false;
        }
        return true;
    }

    // Gives equal names one shared id, the index in attachmentNames_. Ids stay stable because
    // names are only appended. If "body" and "gun" are stored, "gun" returns 1 and a new "wheel"
    // is appended and returns 2.
    int Intern(const std::string& name) {
        const int id = d_.FindAttachmentName(name);
        if (id >= 0) return id;
        d_.attachmentNames_.push_back(name);
        return static_cast<int>(d_.attachmentNames_.size()) - 1;
    }

    bool Bones(const json& j) {
        const json* bones = nullptr;
        if (!Container(j, "bones", "", true, bones)) return false;
        // Bones are the one section that must be present and non-empty; the others may be left
        // out.
        if (!bones || bones->empty()) return Fail("bones", "a skeleton needs at least one bone");
        for (std::size_t i = 0; i < bones->size(); ++i) {
            const json& b = (*bones)[i];
            const std::string path = FxJsonReader::Index("bones", i);
            Bone bone;
            if (!RequiredName(b, path, "name", bone.name)) return false;
            // Names must be unique because later lookups return the first match, so a second bone
            // of the same name could never be reached.
            if (d_.FindBone(bone.name) >= 0) return Fail(path + ".name", fmt::format("bone '{}' is listed twice", bone.name));
            std::string parent;
            // False means either no parent, which keeps -1 and makes the bone a root, or a value
            // of the wrong type, which the Failed check further down catches.
            if (r_.String(b, path, "parent", parent)) {
                // The current bone is not stored yet, so naming itself or a later bone gives -1
                // and fails. A parent's index is therefore always lower than its child's: the
                // hierarchy has no cycles, and one forward pass can visit parents first.
                bone.parent = d_.FindBone(parent);
                if (bone.parent < 0)
                    return Fail(path + ".parent",
                                fmt::format("unknown bone '{}' (a parent must be listed before its children)", parent));
            }
            if (r_.Failed()) return false;
            if (!Numbers(b, path, {{"x", &bone.x}, {"y", &bone.y}, {"rotation", &bone.rotation},
                                   {"scaleX", &bone.scaleX}, {"scaleY", &bone.scaleY}}))
                return false;
            d_.bones_.push_back(std::move(bone));
        }
        return true;
    }

    bool Blend(const json& obj, std::string_view path, FxBlend& out) {
        std::string text;
        // When nothing was read, an absent field is success and keeps the caller's default, while
        // a field of the wrong type has marked the reader as failed.
        if (!r_.String(obj, path, "blend", text)) return !r_.Failed();
        if (text == "alpha" || text == "normal") out = FxBlend::Alpha;
        else if (text == "additive") out = FxBlend::Additive;
        else return Fail(FxJsonReader::Join(path, "blend"), fmt::format("unknown blend '{}' (alpha or additive)", text));
        return true;
    }

    // Stores slots in file order, and a slot's index is what regions, timelines and draw orders
    // refer to. A missing section is accepted and leaves the skeleton without slots.
    bool Slots(const json& j) {
        const json* slots = nullptr;
        if (!Container(j, "slots", "", true, slots)) return false;
        if (!slots) return true;
        for (std::size_t i = 0; i < slots->size(); ++i) {
            const json& s = (*slots)[i];
            const std::string path = FxJsonReader::Index("slots", i);
            Slot slot;
            std::string bone, attachment;
            if (!RequiredName(s, path, "name", slot.name)) return false;
            if (d_.FindSlot(slot.name) >= 0) return Fail(path + ".name", fmt::format("slot '{}' is listed twice", slot.name));
            if (!RequiredName(s, path, "bone", bone)) return false;
            slot.bone = d_.FindBone(bone);
            if (slot.bone < 0) return Fail(path + ".bone", fmt::format("unknown bone '{}'", bone));
            // Skins are not loaded yet, so the name is only given an id here;
            // SetupAttachmentsExist checks later that some skin backs it. A missing or empty name
            // keeps -1, which shows nothing.
            if (r_.String(s, path, "attachment", attachment) && !attachment.empty()) slot.attachment = Intern(attachment);
            r_.Color(s, path, "color", slot.color);
            // Failed also covers the attachment and color reads above, whose results are not
            // enough to tell an absent field from a bad one.
            if (r_.Failed() || !Blend(s, path, slot.blend)) return false;
            d_.slots_.push_back(std::move(slot));
        }
        return true;
    }

    // Walks skin, then slot, then attachment, and stores each region under a key combining slot
    // index and attachment id. Two skins that use the same attachment name share its id, so the
    // same slot and id can be looked up in either.
    bool Skins(const json& j) {
        const json* skins = nullptr;
        if (!Container(j, "skins", "", false, skins)) return false;
        if (!skins) return true;
        // The JSON object iterates in key order, not file order, so skin indices follow the sorted
        // names. With "red" written before "default", "default" still gets index 0.
        for (const auto& [skinName, skinJson] : skins->items()) {
            const std::string skinPath = FxJsonReader::Join("skins", skinName);
            if (!skinJson.is_object()) return Fail(skinPath, "expected an object of slots");
            Skin skin;
            skin.name = skinName;
            for (const auto& [slotName, slotJson] : skinJson.items()) {
                const std::string slotPath = FxJsonReader::Join(skinPath, slotName);
                const int slot = d_.FindSlot(slotName);
                if (slot < 0) return Fail(slotPath, fmt::format("unknown slot '{}'", slotName));
                if (!slotJson.is_object()) return Fail(slotPath, "expected an object of attachments");
                for (const auto& [attName, regionJson] : slotJson.items()) {
                    const std::string path = FxJsonReader::Join(slotPath, attName);
                    // A fresh region per attachment starts from the struct's defaults, so leaving
                    // out width and height gives a 1 by 1 quad.
                    Region region;
                    if (!RequiredName(regionJson, path, "sprite", region.sprite)) return false;
                    if (!Numbers(regionJson, path,
                                 {{"x", &region.x}, {"y", &region.y}, {"rotation", &region.rotation},
                                  {"scaleX", &region.scaleX}, {"scaleY", &region.scaleY},
                                  {"width", &region.width}, {"height", &region.height}}))
                        return false;
                    // Zero is accepted; only values below zero are refused.
                    if (region.width < 0.0f || region.height < 0.0f)
                        return Fail(path, "width and height must not be negative");
                    // The slot fills the upper 32 bits and the attachment id the lower 32, so
                    // pairs cannot collide. Slot 2 with attachment 5 gives 2 * 4294967296 + 5 =
                    // 8589934597.
                    skin.regions[RegionKey(slot, Intern(attName))] = std::move(region);
                }
            }
            d_.skins_.push_back(std::move(skin));
        }
        // Looked up once all skins are stored. Without a skin of that name, or without a skins
        // section at all, the default stays -1.
        d_.defaultSkin_ = d_.FindSkin("default");
        return true;
    }

    // One skin is enough, so an attachment may exist in some skins and be absent from others.
    // FindRegion can therefore still return null for a particular skin after loading has
    // succeeded.
    bool AnySkinHas(int slot, int attachment) const {
        for (std::size_t s = 0; s < d_.skins_.size(); ++s) {
            if (d_.FindRegion(static_cast<int>(s), slot, attachment)) return true;
        }
        return false;
    }

    // Catches a setup attachment that Slots gave an id but no skin defines for that slot. Having
    // an id is not proof of a region, since the id may come from the slot itself or from a region
    // on another slot.
    bool SetupAttachmentsExist() {
        for (std::size_t i = 0; i < d_.slots_.size(); ++i) {
            const Slot& s = d_.slots_[i];
            if (s.attachment >= 0 && !AnySkinHas(static_cast<int>(i), s.attachment))
                return Fail(FxJsonReader::Index("slots", i) + ".attachment",
                            fmt::format("no skin has attachment '{}' for slot '{}'", d_.AttachmentName(s.attachment), s.name));
        }
        return true;
    }

    bool Events(const json& j) {
        const json* events = nullptr;
        if (!Container(j, "events", "", false, events)) return false;
        if (!events) return true;
        // Iteration is in name order here too, so event indices need not match the order in the
        // file.
        for (const auto& [name, e] : events->items()) {
            const std::string path = FxJsonReader::Join("events", name);
            if (!e.is_object()) return Fail(path, "expected an object (it may be empty)");
            Event ev;
            ev.name = name;
            r_.Integer(e, path, "int", ev.intValue, -2'147'483'647, 2'147'483'647);
            r_.Number(e, path, "float", ev.floatValue);
            r_.String(e, path, "string", ev.stringValue);
            // One check after three optional reads is enough, because a failure stays recorded in
            // the reader.
            if (r_.Failed()) return false;
            d_.events_.push_back(std::move(ev));
        }
        return true;
    }

    // Leaves the curve as the caller initialized it when the key has none. Otherwise it accepts
    // two named forms or exactly four numbers; an array of another length or with a non-number
    // falls through to the final error.
    bool Curve(const json& key, std::string_view path, SkeletonAnimation::Curve& out) {
        const auto it = key.find("curve");
        if (it == key.end()) return true;
        const std::string field = FxJsonReader::Join(path, "curve");
        if (it->is_string()) {
            const auto text = it->get<std::string>();
            if (text == "linear") out.type = SkeletonAnimation::CurveType::Linear;
            else if (text == "stepped") out.type = SkeletonAnimation::CurveType::Stepped;
            else return Fail(field, fmt::format("unknown curve '{}' (linear, stepped or [cx1, cy1, cx2, cy2])", text));
            return true;
        }
        if (it->is_array() && it->size() == 4 && std::all_of(it->begin(), it->end(), [](const json& v) { return v.is_number(); })) {
            out.type = SkeletonAnimation::CurveType::Bezier;
            // The x values run along time and are held to 0..1, so the curve never turns back and
            // each moment has one result. The y values are left free and may overshoot: [0.3,
            // -0.5, 1.4, 1.2] is stored as 0.3, -0.5, 1.0, 1.2.
            out.cx1 = std::clamp((*it)[0].get<float>(), 0.0f, 1.0f);
            out.cy1 = (*it)[1].get<float>();
            out.cx2 = std::clamp((*it)[2].get<float>(), 0.0f, 1.0f);
            out.cy2 = (*it)[3].get<float>();
            return true;
        }
        return Fail(field, "expected \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
    }

    // Walks a key array, checking each key's time, and hands each key to `read`.
    template <typename Read>
    bool Keys(const json& owner, const char* key, std::string_view ownerPath, Read read) {
        const json* keys = nullptr;
        if (!Container(owner, key, ownerPath, true, keys)) return false;
        if (!keys) return true;
        const std::string path = FxJsonReader::Join(ownerPath, key);
        // Starting at zero costs nothing, as negative times are refused before the order test.
        float previous = 0.0f;
        for (std::size_t i = 0; i < keys->size(); ++i) {
            const json& k = (*keys)[i];
            const std::string keyPath = FxJsonReader::Index(path, i);
            if (!k.is_object()) return Fail(keyPath, "expected a key object");
            float time = 0.0f;
            // A missing time means 0, so it can only be left out while the keys before it are also
            // at 0. After a key at 0.4 it fails the order test.
            if (!r_.Number(k, keyPath, "time", time) && r_.Failed()) return false;
            if (time < 0.0f) return Fail(keyPath + ".time", "must not be negative");
            // Equal times pass, so 0, 0.4, 0.4 is accepted while 0, 0.4, 0.3 is refused.
            // Everything stored by the callbacks is thus in non-decreasing time order.
            if (time < previous) return Fail(keyPath + ".time", "keys must be in time order");
            previous = time;
            // A false from the callback ends the walk without another message, so the callback
            // must have reported the problem itself.
            if (!read(k, keyPath, time)) return false;
        }
        return true;
    }

    // Reads up to three timelines per bone through one table, so the same key handling serves
    // rotation, translation and scale. Other keys in the bone's object are not looked at and raise
    // no error.
    bool BoneTimelines(const json& anim, std::string_view animPath, SkeletonAnimation& out) {
        const json* bones = nullptr;
        if (!Container(anim, "bones", animPath, false, bones)) return false;
        if (!bones) return true;
        for (const auto& [boneName, tl] : bones->items()) {
            const std::string path = FxJsonReader::Join(FxJsonReader::Join(animPath, "bones"), boneName);
            const int bone = d_.FindBone(boneName);
            if (bone < 0) return Fail(path, fmt::format("unknown bone '{}'", boneName));
            if (!tl.is_object()) return Fail(path, "expected an object of timelines");
            // Describes one timeline type: its JSON key, the fields holding its values and the
            // value used when a field is left out. A null yKey marks a timeline with a single
            // value.
            struct Kind {
                const char* key;
                SkeletonAnimation::BoneProperty property;
                const char* xKey;
                const char* yKey;
                float defaultValue;
            };
            // Scale defaults to 1 and the others to 0, so an omitted field has no effect on the
            // pose. A scale key with only "x": 2 is stored as x 2, y 1.
            const Kind kinds[] = {{"rotate", SkeletonAnimation::BoneProperty::Rotate, "angle", nullptr, 0.0f},
                                  {"translate", SkeletonAnimation::BoneProperty::Translate, "x", "y", 0.0f},
                                  {"scale", SkeletonAnimation::BoneProperty::Scale, "x", "y", 1.0f}};
            for (const Kind& kind : kinds) {
                SkeletonAnimation::BoneTimeline timeline{bone, kind.property, {}};
                const bool ok = Keys(tl, kind.key, path, [&](const json& k, const std::string& keyPath, float time) {
                    SkeletonAnimation::BoneKey key{time, kind.defaultValue, kind.defaultValue, {}};
                    r_.Number(k, keyPath, kind.xKey, key.x);
                    if (kind.yKey) r_.Number(k, keyPath, kind.yKey, key.y);
                    if (r_.Failed() || !Curve(k, keyPath, key.curve)) return false;
                    // The lambda captures the timeline by reference, so it must not be moved away
                    // until Keys has returned.
                    timeline.keys.push_back(key);
                    return true;
                });
                if (!ok) return false;
                // An absent or empty key array adds no timeline at all, so an added bone timeline
                // has at least one key.
                if (!timeline.keys.empty()) out.AddBoneTimeline(std::move(timeline));
            }
        }
        return true;
    }

    // Handles the attachment and color timelines of each slot. Both need an explicit value in
    // every key, unlike bone keys, whose fields fall back to defaults.
    bool SlotTimelines(const json& anim, std::string_view animPath, SkeletonAnimation& out) {
        const json* slots = nullptr;
        if (!Container(anim, "slots", animPath, false, slots)) return false;
        if (!slots) return true;
        for (const auto& [slotName, tl] : slots->items()) {
            const std::string path = FxJsonReader::Join(FxJsonReader::Join(animPath, "slots"), slotName);
            const int slot = d_.FindSlot(slotName);
            if (slot < 0) return Fail(path, fmt::format("unknown slot '{}'", slotName));
            if (!tl.is_object()) return Fail(path, "expected an object of timelines");

            SkeletonAnimation::AttachmentTimeline attachments{slot, {}};
            bool ok = Keys(tl, "attachment", path, [&](const json& k, const std::string& keyPath, float time) {
                std::string name;
                // An absent name is an error because an empty one already has a meaning: it stores
                // -1 and hides the slot from that time.
                if (!k.contains("name")) return Fail(keyPath + ".name", "is missing (use \"\" to hide the slot)");
                if (!r_.String(k, keyPath, "name", name)) return false;
                int id = -1;
                if (!name.empty()) {
                    // Looks up without adding, since all usable names are known once skins are
                    // loaded. A known name still fails if no skin places it on this particular
                    // slot.
                    id = d_.FindAttachmentName(name);
                    if (id < 0 || !AnySkinHas(slot, id))
                        return Fail(keyPath + ".name", fmt::format("no skin has attachment '{}' for slot '{}'", name, slotName));
                }
                attachments.keys.push_back({time, id});
                return true;
            });
            if (!ok) return false;
            if (!attachments.keys.empty()) out.AddAttachmentTimeline(std::move(attachments));

            SkeletonAnimation::ColorTimeline colors{slot, {}};
            ok = Keys(tl, "color", path, [&](const json& k, const std::string& keyPath, float time) {
                SkeletonAnimation::ColorKey key{time, FxColor::White(), {}};
                if (!k.contains("color")) return Fail(keyPath + ".color", "is missing");
                // Presence was checked above, so a false from Color here means a bad value and not
                // a missing field.
                if (!r_.Color(k, keyPath, "color", key.color) || !Curve(k, keyPath, key.curve)) return false;
                colors.keys.push_back(key);
                return true;
            });
            if (!ok) return false;
            if (!colors.keys.empty()) out.AddColorTimeline(std::move(colors));
        }
        return true;
    }

    // Collects keys that each hold a full list of slot indices, or an empty list when "order" is
    // left out, which stands for the setup order.
    bool DrawOrder(const json& anim, std::string_view animPath, SkeletonAnimation& out) {
        std::vector<SkeletonAnimation::DrawOrderKey> keys;
        const bool ok = Keys(anim, "drawOrder", animPath, [&](const json& k, const std::string& keyPath, float time) {
            SkeletonAnimation::DrawOrderKey key{time, {}};
            const auto it = k.find("order");
            if (it != k.end()) {
                const std::string field = keyPath + ".order";
                if (!it->is_array()) return Fail(field, "expected an array of slot names");
                // Refusing repeats here and comparing the count afterwards together prove that the
                // list is a permutation of all slots. With three slots, 2, 0, 1 passes; 2, 0, 2
                // fails on the repeat and 2, 0 on the count.
                std::vector<bool> seen(d_.slots_.size(), false);
                for (const auto& v : *it) {
                    // A value that is not a string maps to -1 and shares the unknown slot error,
                    // which prints it as JSON.
                    const int slot = v.is_string() ? d_.FindSlot(v.get<std::string>()) : -1;
                    if (slot < 0) return Fail(field, fmt::format("unknown slot {}", v.dump()));
                    if (seen[static_cast<std::size_t>(slot)]) return Fail(field, fmt::format("slot {} is listed twice", v.dump()));
                    seen[static_cast<std::size_t>(slot)] = true;
                    key.order.push_back(slot);
                }
                if (key.order.size() != d_.slots_.size())
                    return Fail(field, "must list every slot once (or be left out for the setup order)");
            }
            keys.push_back(std::move(key));
            return true;
        });
        // Keys are handed over only after the whole array has passed; an animation without the
        // section hands over an empty list.
        if (ok) out.SetDrawOrderKeys(std::move(keys));
        return ok;
    }

    // Resolves each key to an event declared at the top level and adds it straight to the
    // animation, in the time order that Keys enforces.
    bool EventKeys(const json& anim, std::string_view animPath, SkeletonAnimation& out) {
        return Keys(anim, "events", animPath, [&](const json& k, const std::string& keyPath, float time) {
            std::string name;
            if (!RequiredName(k, keyPath, "name", name)) return false;
            const int event = d_.FindEvent(name);
            if (event < 0) return Fail(keyPath + ".name", fmt::format("unknown event '{}' (declare it under \"events\")", name));
            const Event& e = d_.events_[static_cast<std::size_t>(event)];
            // Starts from the declared event's values, and the reads below replace only the fields
            // the key has. If "fire" declares int 3, a key without "int" carries 3 and a key with
            // "int": 1 carries 1.
            SkeletonAnimation::EventKey key{time, event, e.intValue, e.floatValue, e.stringValue};
            r_.Integer(k, keyPath, "int", key.intValue, -2'147'483'647, 2'147'483'647);
            r_.Number(k, keyPath, "float", key.floatValue);
            r_.String(k, keyPath, "string", key.stringValue);
            if (r_.Failed()) return false;
            out.AddEvent(std::move(key));
            return true;
        });
    }

    // Runs last because its timelines store indices into the other sections, and each animation is
    // built with the final bone and slot counts.
    bool Animations(const json& j) {
        const json* animations = nullptr;
        if (!Container(j, "animations", "", false, animations)) return false;
        if (!animations) return true;
        for (const auto& [name, anim] : animations->items()) {
            const std::string path = FxJsonReader::Join("animations", name);
            if (!anim.is_object()) return Fail(path, "expected an object");
            SkeletonAnimation animation(name, static_cast<int>(d_.bones_.size()), static_cast<int>(d_.slots_.size()));
            if (!BoneTimelines(anim, path, animation) || !SlotTimelines(anim, path, animation) ||
                !DrawOrder(anim, path, animation) || !EventKeys(anim, path, animation))
                return false;
            // Stays -1 when the field is absent, and Finish receives that value. A written
            // duration below zero is refused, so -1 can only mean that none was given.
            float duration = -1.0f;
            if (r_.Number(anim, path, "duration", duration) && duration < 0.0f)
                return Fail(path + ".duration", "must not be negative");
            if (r_.Failed()) return false;
            // Called after all timelines and events have been added and before the animation is
            // stored.
            animation.Finish(duration);
            d_.animations_.push_back(std::move(animation));
        }
        return true;
    }

    SkeletonData& d_;
    FxJsonReader r_;
};

// Keeps the source name but leaves valid_ false, so callers can still tell which input produced
// the empty data.
std::shared_ptr<const SkeletonData> SkeletonData::Empty(std::string_view source) {
    auto d = std::make_shared<SkeletonData>();
    d->source_ = source;
    return d;
}

// Marks the data valid only after every section has passed, and returns it as const, so sharers
// cannot change it through the pointer. A failed load returns a new empty object, because this one
// may already hold bones or slots.
std::shared_ptr<const SkeletonData> SkeletonData::FromJson(const json& record, std::string_view source) {
    auto d = std::make_shared<SkeletonData>();
    d->source_ = source;
    Loader loader(*d, source);
    if (!loader.Load(record)) return Empty(source);
    d->valid_ = true;
    return d;
}

// Returns before FromJson when the text does not parse, so the syntax error is the one problem
// reported. The Loader creates a reader of its own for the content checks.
std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text, std::string_view source) {
    FxJsonReader r(kTag, source, FxJsonReader::Mode::StopAtFirst);
    json j;
    if (!r.ParseText(text, j)) return Empty(source);
    return FromJson(j, source);
}

// Uses the path as the source name, so messages and Source() identify the file.
std::shared_ptr<const SkeletonData> SkeletonData::LoadFile(const std::string& path) {
    FxJsonReader r(kTag, path, FxJsonReader::Mode::StopAtFirst);
    json j;
    if (!r.LoadFile(path, j)) return Empty(path);
    return FromJson(j, path);
}

int SkeletonData::FindBone(std::string_view name) const { return FindByName(bones_, name); }
int SkeletonData::FindSlot(std::string_view name) const { return FindByName(slots_, name); }
int SkeletonData::FindSkin(std::string_view name) const { return FindByName(skins_, name); }
int SkeletonData::FindEvent(std::string_view name) const { return FindByName(events_, name); }

// Has its own loop because animations expose their name through Name() and not through a field, as
// FindByName expects.
int SkeletonData::FindAnimation(std::string_view name) const {
    for (std::size_t i = 0; i < animations_.size(); ++i) {
        if (animations_[i].Name() == name) return static_cast<int>(i);
    }
    return -1;
}

int SkeletonData::FindAttachmentName(std::string_view name) const {
    const auto it = std::find(attachmentNames_.begin(), attachmentNames_.end(), name);
    return it == attachmentNames_.end() ? -1 : static_cast<int>(it - attachmentNames_.begin());
}

// Accepts any id: -1 or one past the end gives a reference to a static empty string, which stays
// valid after the call.
const std::string& SkeletonData::AttachmentName(int id) const {
    static const std::string kNone;
    return id >= 0 && static_cast<std::size_t>(id) < attachmentNames_.size() ? attachmentNames_[static_cast<std::size_t>(id)]
                                                                              : kNone;
}

float SkeletonData::AnimationDuration(std::string_view name) const {
    const int i = FindAnimation(name);
    return i < 0 ? 0.0f : animations_[static_cast<std::size_t>(i)].Duration();
}

// Returns null for a bad skin index, such as the -1 of a missing default skin, and for attachment
// -1, meaning none. The pointer refers into this object's map, so it must not be kept longer than
// the data.
const SkeletonData::Region* SkeletonData::FindRegion(int skin, int slot, int attachment) const {
    if (skin < 0 || static_cast<std::size_t>(skin) >= skins_.size() || attachment < 0) return nullptr;
    const auto& regions = skins_[static_cast<std::size_t>(skin)].regions;
    const auto it = regions.find(RegionKey(slot, attachment));
    return it == regions.end() ? nullptr : &it->second;
}

}  // namespace engine
