/*
 * Turns a JSON speech request into timed lines of text. ReadScript takes the words from the
 * request itself or, with "from", digs them out of a second JSON file by paths that Follow walks
 * one Step at a time. Whatever the source, the lines are then sorted by time and checked, and a
 * JSON exception leaves as a Base::Error.
 */
#include "tools/content/sound/speech/Script.h"

#include "base/Error.h"
#include "base/Text.h"
#include "tools/content/frame/Job.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Content {
namespace {

using Json = nlohmann::ordered_json;

/// The first object at or below `node` that has the member, and with that value if one is given.
const Json* FindHolder(const Json& node, const std::string& key, std::optional<std::string_view> value) {
    // Strings compare by their bare text and other values by their JSON form, so a value of 7
    // finds both 7 and "7".
    if (const auto member = node.find(key);
        member != node.end() &&
        (!value || (member->is_string() ? member->get<std::string>() : member->dump()) == *value)) {
        return &node;
    }
    // A lone number or string also iterates, giving itself once, so without is_structured the
    // recursion would not end.
    for (auto child = node.begin(); node.is_structured() && child != node.end(); ++child) {
        if (const Json* found = FindHolder(*child, key, value)) {
            return found;
        }
    }
    return nullptr;
}

// "**name" gives the first member of that name at any depth, "name=value" the object that holds
// such a member, and any other step is a key or an array index. Null when nothing fits.
const Json* Step(const Json& node, const std::string& step) {
    if (step.starts_with("**")) {
        const Json* holder = FindHolder(node, step.substr(2), std::nullopt);
        return holder != nullptr ? &holder->at(step.substr(2)) : nullptr;
    }
    if (const auto equals = step.find('='); equals != std::string::npos) {
        return FindHolder(node, step.substr(0, equals), std::string_view(step).substr(equals + 1));
    }
    const Json::json_pointer pointer("/" + step);
    return node.contains(pointer) ? &node.at(pointer) : nullptr;
}

// The result points into `root`, which must outlive it.
const Json& Follow(const Json& root, const std::string& path) {
    const Json* node = &root;
    for (const auto& step : Base::Text::Split(path, '/')) {
        node = Step(*node, std::string(step));
        if (node == nullptr) {
            throw Base::Error("the path '" + path + "' finds no '" + std::string(step) + "'");
        }
    }
    return *node;
}

std::string Gather(const Json& root, const Json& paths) {
    std::string text;
    // A single string iterates as one element, so `paths` may also be one path without a list
    // around it.
    for (const Json& path : paths) {
        // A path may end at one text or at a list of them.
        for (const Json& piece : Follow(root, path)) {
            text += piece.get<std::string>() + "\n";
        }
    }
    return text;
}

Json ReadJson(Job& job, const std::string& name) {
    return Json::parse(job.ReadText(name), nullptr, true, true);
}

} // namespace

Script ReadScript(Job& job, const std::string& source) try {
    const Json file = ReadJson(job, source);
    Script script;
    if (file.contains("length")) {
        script.length = file.at("length").get<double>();
    }
    if (file.contains("from")) {
        const Json origin = ReadJson(job, file.at("from"));
        if (file.contains("each")) {
            for (const Json& item : Follow(origin, file.at("each"))) {
                script.lines.push_back({Follow(item, file.at("at")), Gather(item, file.at("say"))});
            }
        } else {
            script.lines.push_back({0, Gather(origin, file.at("say"))});
        }
    } else if (file.contains("lines")) {
        for (const Json& line : file.at("lines")) {
            script.lines.push_back({line.at("at"), line.at("text")});
        }
    } else {
        script.lines.push_back({0, file.at("text")});
    }
    // Stable, so lines given the same time keep the order in which they were read.
    std::ranges::stable_sort(script.lines, {}, &Script::Line::at);

    constexpr double kLongest = 3600;
    // Emptiness is tested first because front and back need an element; after the sort they are
    // the earliest and the latest line.
    if (script.lines.empty() || script.lines.front().at < 0 ||
        script.length.value_or(script.lines.back().at) > kLongest) {
        throw Base::Error("there must be at least one line, and all within the first hour");
    }
    return script;
} catch (const Json::exception& error) {
    throw Base::Error(error.what());
}

} // namespace Content
