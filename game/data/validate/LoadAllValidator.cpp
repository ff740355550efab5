/*
 * Loads the content folders one family at a time and turns what goes wrong into report errors that
 * name the file. Templates are built in a temporary world and skeletons go through their own
 * loader, with the lines logged meanwhile captured as the reasons; sprites and database files are
 * read as raw text and examined here. Each family compares the report's error count before and
 * after its run, so its result covers only its own errors, whatever the report already held.
 */
#include "game/data/validate/LoadAllValidator.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/render/SvgNumbers.h"
#include "engine/core/World.h"
#include "engine/fx/SkeletonData.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/data/validate/AssetValidator.h"
#include "game/framework/helpers/GameServices.h"

#include <fmt/format.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <vector>

namespace game {

namespace {

// Binary mode keeps the bytes as they are on disk, so the byte positions in SvgProblem's messages
// match the file. A file that cannot be opened gives empty text, which the callers report as an
// empty file.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Text of length zero counts as blank. The cast is needed because isspace is undefined for
// negative char values, which UTF-8 bytes can be.
bool IsBlank(std::string_view text) {
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

LoadAllValidator::LoadAllValidator(engine::AssetDatabase& assets, AssetValidator& report, Registration registration)
    : ValidatorFamily(assets, report), registration_(std::move(registration)) {}

bool LoadAllValidator::ValidateAll() {
    // The families' own results are ignored; the growth of the error count covers all four, and
    // each runs whatever the one before found.
    const std::size_t before = report_.Errors().size();
    ValidateTemplates();
    ValidateSprites();
    ValidateSkeletons();
    ValidateDatabase();
    return report_.Errors().size() == before;
}

bool LoadAllValidator::ValidateTemplates() {
    const std::size_t before = report_.Errors().size();
    // The world the program builds its scenes in, headless: UI, input, tweens, an in-memory
    // preference store, and every component the templates can name.
    engine::Application app;
    // The UI system is built on this world, so app is declared first and is destroyed after it.
    engine::World& world = app.world();
    engine::Input input;
    engine::UiSystem ui{world, engine::UiResources{}};
    engine::MemoryPreferenceStore prefs;
    GameServices::Scope services(&prefs, &assets_);
    world.services().Set<engine::Input>(input);
    world.services().Set<engine::UiSystem>(ui);
    engine::TweenSystem::Install(app);
    ui.SetScreenSize({1080, 1920});
    ui.Install(app, input);
    // Calling an empty std::function throws, so a caller that gave no registration is passed over
    // here.
    if (registration_) registration_(world.components());
    world.templates().SetLoader([this](std::string_view path) { return assets_.LoadJson(path); });

    for (const char* folder : {"Prefabs", "Scenes"}) {
        for (const auto& entry : assets_.List(folder, ".json", true)) {
            const std::string file = entry.path + entry.extension;
            // A fresh capture for each file keeps its log lines apart from those of the file
            // before.
            engine::LogCapture lines(/*quiet=*/true, engine::LogLevel::Error);
            // The library's count keeps running across files, so only its growth during this build
            // says anything about this file.
            const int errorsBefore = world.templates().errorCount();
            std::vector<engine::SceneObject*> roots;
            if (std::string_view(folder) == "Scenes") {
                roots = world.templates().InstantiateScene(entry.path);
            } else if (engine::SceneObject* root = world.templates().Instantiate(entry.path)) {
                roots.push_back(root);
            }
            // A template that yields objects but raised the error count still fails, and so does
            // one that yields nothing without any error.
            const bool failed = world.templates().errorCount() > errorsBefore || roots.empty();
            // Objects go before the next file is built, also after a failure, so that they do not
            // pile up in the shared world.
            for (engine::SceneObject* root : roots) world.DestroyImmediate(*root);
            if (!failed) continue;
            // A failure that logged nothing still needs one error, or the file would pass
            // unnoticed. Otherwise each captured line becomes its own error.
            if (lines.Lines().empty())
                report_.AddError(fmt::format("{}: builds nothing (rule: every template builds cleanly)", file));
            for (const std::string& line : lines.Lines())
                report_.AddError(fmt::format("{}: {} (rule: every template builds cleanly)", file, line));
        }
    }
    return report_.Errors().size() == before;
}

// Returns the first problem met. In <svg width="1" height="1"><g></svg> the stack holds svg and g
// when the closing tag comes, so the answer is "</svg> at byte 29 closes <g>".
std::string LoadAllValidator::SvgProblem(std::string_view text) {
    if (IsBlank(text)) return "the file is empty";
    // Tags must nest: every opened element is closed, in order, and the root is <svg>.
    std::vector<std::pair<std::string, std::size_t>> open;
    bool sawRoot = false;
    bool rootHasSize = false;
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        // Comments are handled before tags because they may contain angle brackets of their own.
        // The search starts after the four opening characters, so their dashes cannot serve as the
        // end.
        if (text.substr(at, 4) == "<!--") {
            const std::size_t end = text.find("-->", at + 4);
            if (end == std::string_view::npos) return fmt::format("a comment at byte {} is never closed", at);
            at = end + 3;
            continue;
        }
        const std::size_t end = text.find('>', at);
        if (end == std::string_view::npos) return fmt::format("the tag at byte {} is cut off", at);
        const std::string_view tag = text.substr(at + 1, end - at - 1);
        const std::size_t start = at;
        at = end + 1;
        // Declarations such as <?xml ...?> and <!DOCTYPE ...> open no element. Dropping empty tags
        // here also makes the front and back reads below valid.
        if (tag.empty() || tag.front() == '?' || tag.front() == '!') continue;
        const bool closing = tag.front() == '/';
        const bool selfClosing = tag.back() == '/';
        const std::string_view body = closing ? tag.substr(1) : tag;
        std::size_t nameEnd = 0;
        // The name ends at a space or a slash, so <rect/> and <rect x="1"> both give rect.
        while (nameEnd < body.size() && !std::isspace(static_cast<unsigned char>(body[nameEnd])) && body[nameEnd] != '/')
            ++nameEnd;
        const std::string name(body.substr(0, nameEnd));
        if (closing) {
            if (open.empty() || open.back().first != name)
                return fmt::format("</{}> at byte {} closes {}", name, start,
                                   open.empty() ? std::string("nothing") : "<" + open.back().first + ">");
            open.pop_back();
            continue;
        }
        // The first element must be the svg root. Once it has been seen, an empty stack means the
        // root is already closed and a further element lies outside it.
        if (!sawRoot) {
            if (name != "svg") return fmt::format("the root element is <{}>, not <svg>", name);
            sawRoot = true;
            rootHasSize = body.find("viewBox") != std::string_view::npos ||
                          (body.find("width") != std::string_view::npos && body.find("height") != std::string_view::npos);
        } else if (open.empty()) {
            return fmt::format("<{}> at byte {} stands after the root element", name, start);
        }
        // A self-closing element has no closing tag to wait for, so it never goes on the stack.
        if (!selfClosing) open.emplace_back(name, start);
    }
    if (!sawRoot) return "there is no <svg> element";
    // The innermost open element is the one named. The size is judged last, so a nesting problem
    // is reported ahead of a missing size.
    if (!open.empty()) return fmt::format("<{}> at byte {} is never closed", open.back().first, open.back().second);
    if (!rootHasSize) return "the <svg> root has neither a viewBox nor a width and height";
    return {};
}

bool LoadAllValidator::ValidateSprites() {
    const std::size_t before = report_.Errors().size();
    for (const auto& entry : assets_.List("Sprites", ".svg", true)) {
        const std::string file = entry.path + entry.extension;
        const auto path = assets_.FileFor(file);
        if (!path) continue;
        const std::string text = ReadFile(*path);
        // Numbers are examined only once the tags are in order, so a sprite gets one error at
        // most.
        if (const std::string problem = SvgProblem(text); !problem.empty())
            report_.AddError(fmt::format("{}: {} (rule: every sprite reads)", file, problem));
        else if (const auto numbers = engine::SvgNumbers::Problem(text))
            report_.AddError(fmt::format("{}: {} (rule: every number of a sprite is sane)", file, *numbers));
    }
    return report_.Errors().size() == before;
}

bool LoadAllValidator::ValidateSkeletons() {
    const std::size_t before = report_.Errors().size();
    for (const auto& entry : assets_.List("Skeletons", ".json", true)) {
        const std::string file = entry.path + entry.extension;
        const auto path = assets_.FileFor(file);
        if (!path) continue;
        engine::LogCapture lines(/*quiet=*/true, engine::LogLevel::Error);
        if (engine::SkeletonData::LoadFile(path->string())->IsValid()) continue;
        // Without a logged reason, a general error still names the file.
        if (lines.Lines().empty()) report_.AddError(fmt::format("{}: does not read (rule: every skeleton reads)", file));
        for (const std::string& line : lines.Lines())
            report_.AddError(fmt::format("{}: {} (rule: every skeleton reads)", file, line));
    }
    return report_.Errors().size() == before;
}

bool LoadAllValidator::ValidateDatabase() {
    const std::size_t before = report_.Errors().size();
    // Files of other types are listed too, as the blank test applies to them all; only .json files
    // go on to be parsed.
    for (const auto& entry : assets_.List("Database", {}, true)) {
        const std::string file = entry.path + entry.extension;
        const auto path = assets_.FileFor(file);
        if (!path) continue;
        const std::string text = ReadFile(*path);
        // Tested before parsing, so an empty JSON file gets this one error and not a second one
        // for its syntax.
        if (IsBlank(text)) {
            report_.AddError(fmt::format("{}: the file is empty (rule: every database file reads)", file));
            continue;
        }
        if (entry.extension != ".json") continue;
        // With exceptions off, bad syntax comes back as a discarded value, and the loop can go on
        // to the next file.
        const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (parsed.is_discarded())
            report_.AddError(fmt::format("{}: not valid JSON (rule: every database file reads)", file));
    }
    return report_.Errors().size() == before;
}

}  // namespace game
