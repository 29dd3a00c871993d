/*
 * Builds a tree of scene objects from JSON in two passes. Build goes down the tree, works each
 * object's "use" into its JSON, sets the object's own members and attaches its components, whose
 * fields it puts aside. Load then reads those fields, and calls OnTemplateLoaded only after the
 * last of them is read. An exception on the way is rethrown with the file and the current object
 * in its message.
 */
#include "engine/assets/Template.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>

#include "engine/Engine.h"

namespace tessaline {
namespace {

using Json = nlohmann::ordered_json;

// Limits chains of "use" and nested children together, as Build passes its own depth on to Expand.
constexpr int kDeepest = 64;

Json Parse(const std::string& text) {
    const auto shallow = [](int depth, Json::parse_event_t, const Json&) {
        // A child lies two JSON levels below its parent, one for the "children" array and one for
        // itself, hence the factor 2. Returning false would merely drop the value, so this throws.
        if (depth > 2 * kDeepest) throw std::runtime_error("it is nested too deeply");
        return true;
    };
    return Json::parse(text, shallow);
}

/// Takes a member out of an object; null when it has none of that name.
Json Take(Json& object, const char* name) {
    const auto member = object.find(name);
    if (member == object.end()) return nullptr;
    Json value = std::move(*member);
    object.erase(member);
    return value;
}

// Where both sides have a member, `changes` wins. Objects such as "components" merge member by
// member, so an "Image" keeps the fields that the change does not mention.
void MergeObject(Json& base, Json changes) {
    // Taken out first, as update would replace the whole array in `base`.
    const Json children = Take(changes, "children");
    base.update(changes, true);
    for (const Json& child : children) {
        Json& siblings = base["children"];
        const auto same = std::find_if(siblings.begin(), siblings.end(), [&](const Json& sibling) {
            return child.contains("name") && sibling.value("name", Json()) == child["name"];
        });
        // Children A and B changed by B and C give A, the merged B, and C. A child without a name
        // is always added. A "use" inside a child is merged like any other member, and is expanded
        // when Build reaches that child.
        same == siblings.end() ? siblings.push_back(child) : MergeObject(*same, child);
    }
}

/// The object with its "use" worked in.
Json Expand(Json object, int depth) {
    // Each "use" followed adds one to the depth, so a circle ends here.
    if (depth > kDeepest) throw FieldError("field \"use\" leads round in a circle");
    if (!object.is_object()) throw FieldError("it must be a JSON object");
    const Json use = Take(object, "use");
    if (use.is_null()) return object;

    Asset<TextAsset> file;
    FieldCodec<Asset<TextAsset>>::Read(file, FieldReader(use, Match::Known, nullptr, "use"));
    // Read as text and not as a Template, because members are merged as JSON before any object is
    // made.
    Json base = Expand(Parse(file->text), depth + 1);
    MergeObject(base, std::move(object));
    return base;
}

/// An object's own members.
struct Header {
    std::string name, tag;
    bool active = true, stretch = false;
    std::vector<float> anchor{0.5f, 0.5f};
    Placement placement;

    void Describe(Fields& fields) {
        fields("name", name);
        fields("tag", tag);
        fields("active", active);
        fields("stretch", stretch);
        fields("anchor", anchor);
        fields("pivot", placement.pivot);
        fields("position", placement.position);
        fields("size", placement.size);
        fields("scale", placement.scale);
        fields("rotation", placement.rotation);
    }

    // Two numbers give a point: [0.5, 1] sets both anchorMin and anchorMax to (0.5, 1). Four give
    // a box: [0, 0, 1, 0.5] runs from (0, 0) to (1, 0.5). "stretch" overrides any "anchor".
    Placement Anchored() {
        if (stretch) anchor = {0, 0, 1, 1};
        if (anchor.size() != 2 && anchor.size() != 4) throw FieldError("field \"anchor\" must hold 2 or 4 numbers");
        placement.anchorMin = {anchor[0], anchor[1]};
        placement.anchorMax = {anchor[anchor.size() - 2], anchor.back()};
        return placement;
    }
};

}  // namespace

class TemplateLoader {
public:
    std::unique_ptr<SceneObject> Load(const AssetFile& file) {
        // The file's name is the default for the root: "Prefabs/Parts/Button" gives "Button".
        std::unique_ptr<SceneObject> root(new SceneObject(std::filesystem::path(file.path).stem().string()));
        current_ = root.get();
        try {
            Build(*root, Parse(file.bytes), 0);
            // Fields come second, when everything they may refer to exists.
            for (const Unread& unread : unread_) ReadFields(unread);
            for (const Unread& unread : unread_) unread.component->OnTemplateLoaded();
        } catch (const std::exception& error) {
            throw std::runtime_error(
                fmt::format("{}{}, object \"{}\": {}", file.path, file.extension, current_->Path(), error.what()));
        }
        return root;
    }

private:
    struct Unread {
        Component* component;
        std::string type;
        Json fields;
    };

    void Build(SceneObject& object, Json json, int depth) {
        current_ = &object;
        // Set ahead of Expand, so that an error in "use" already names this object.
        if (json.contains("name") && json["name"].is_string()) object.name = json["name"];
        json = Expand(std::move(json), depth);
        const Json components = Take(json, "components");
        Json children = Take(json, "children");

        // Starts from the present name, which stays when the JSON gives none.
        Header header{.name = object.name};
        FieldReader(json, Match::Known).Record(Fields::Of(header));
        object.name = header.name;
        object.tag = header.tag;
        object.activeSelf_ = header.active;
        object.placement_ = header.Anchored();

        for (const auto& [type, fields] : components.items()) {
            const ComponentFactory factory = Engine::Current().componentTypes.Find(type);
            if (!factory) throw FieldError(fmt::format("component \"{}\" is unknown", type));
            // The fields are copied, since `components` is gone when Build returns and ReadFields
            // runs later.
            unread_.push_back({&object.Attach(factory), type, fields});
        }
        // "Object" remains the name of a child that states none.
        for (Json& child : children)
            Build(object.Adopt(std::unique_ptr<SceneObject>(new SceneObject("Object"))), std::move(child), depth + 1);
    }

    void ReadFields(const Unread& unread) {
        current_ = &unread.component->Object();
        Fields fields = Fields::Of(*unread.component);
        // Added here beside the component's own fields, so "enabled" works for every component
        // type.
        fields("enabled", unread.component->enabled_);
        FieldReader(unread.fields, Match::Known, current_, unread.type).Record(fields);
    }

    std::deque<Unread> unread_;
    // The object that Build or ReadFields last turned to, for Load's error message.
    SceneObject* current_ = nullptr;
};

Template::Template(const AssetFile& file) : root_(TemplateLoader().Load(file)) {}

SceneObject& Instantiate(std::string_view templatePath, Handle<SceneObject> parent) {
    // The cache keeps the template after this, so further copies need no parsing.
    const auto original = Resources::Load<Template>(templatePath);
    if (!original) throw std::runtime_error(fmt::format("there is no template \"{}\"", templatePath));
    return original->Root().Instantiate(std::move(parent));
}

}  // namespace tessaline
