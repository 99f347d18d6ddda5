/*
 * Turns an XML property list into nested Values. pugixml builds the tree, and from the dict under
 * plist, readDictionary() and readArray() recurse through readValue(), adding one to the depth at
 * every level.
 */
#include "engine/core/PropertyList.h"

#include <pugixml.hpp>

#include "engine/core/Files.h"

namespace engine {
namespace {

/// Deeper values read as null, so that a damaged file cannot exhaust the stack.
constexpr int kMaxDepth = 64;

Value readValue(pugi::xml_node node, int depth);

ValueMap readDictionary(pugi::xml_node dictionary, int depth) {
    ValueMap map;
    for (const pugi::xml_node key : dictionary.children("key")) {
        // The value is whatever node follows the key. A key at the end, or one followed directly
        // by another key, gets a null Value, and a repeated key keeps its last value.
        map.insert_or_assign(key.child_value(), readValue(key.next_sibling(), depth + 1));
    }
    return map;
}

ValueList readArray(pugi::xml_node array, int depth) {
    ValueList list;
    for (const pugi::xml_node element : array.children()) {
        if (element.type() == pugi::node_element) list.push_back(readValue(element, depth + 1));
    }
    return list;
}

Value readValue(pugi::xml_node node, int depth) {
    const std::string_view kind = node.name();
    // The top dictionary has depth 0, so values at depth 64 are still read and those at 65 are
    // null.
    if (depth > kMaxDepth) return {};
    if (kind == "dict") return readDictionary(node, depth);
    if (kind == "array") return readArray(node, depth);
    if (kind == "integer") return node.text().as_llong();
    if (kind == "real") return Value(node.child_value()).asDouble();
    if (kind == "true" || kind == "false") return kind == "true";
    if (kind == "string" || kind == "data" || kind == "date") return node.child_value();
    return {};
}

}  // namespace

std::optional<ValueMap> parsePropertyList(std::string_view xml) {
    pugi::xml_document document;
    // parse_ws_pcdata_single keeps blank text only where it is an element's sole child: a string
    // of one space survives, while the line breaks between a key and its value make no nodes.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) {
        return std::nullopt;
    }
    const pugi::xml_node top = document.child("plist").child("dict");
    if (!top) return std::nullopt;
    return readDictionary(top, 0);
}

ValueMap readPropertyList(std::string_view fileName) {
    return parsePropertyList(files::read(fileName).value_or("")).value_or(ValueMap());
}

}  // namespace engine
