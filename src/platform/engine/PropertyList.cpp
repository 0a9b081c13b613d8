/*
 * Turns the XML text of a property list into a PropertyList tree and reads typed values back out
 * of it. Parse checks the raw text for nesting depth, lets boost build a ptree, then hands the
 * root value to Convert, which recurses through ConvertDict and ConvertArray. The first failure
 * sets the shared error string and returns false up the whole chain. Numbers stay as text in the
 * tree and are converted when read, so a malformed one shows up as a getter's fallback, not as a
 * parse error.
 */
#include "platform/engine/PropertyList.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {
namespace {

using boost::property_tree::ptree;

// Property lists of the application are shallow; deeper nesting means a broken or hostile file.
constexpr int kMaxDepth = 64;

// The XML parser recurses once per nested element, so a file nested a million levels deep would
// exhaust the stack before kMaxDepth is ever checked. The elements are counted first: opening tags
// minus closing ones, skipping comments, CDATA, declarations and quoted attribute values.
constexpr int kMaxXmlDepth = 4 * kMaxDepth;

// Gives the index just after `end`, or xml.size() when `end` is missing; the caller's next search
// for '<' then finds nothing and its loop stops. For "<!--a-->" and from 4 the result is 8.
size_t SkipPast(const std::string& xml, size_t from, const char* end) {
    const size_t found = xml.find(end, from);
    return found == std::string::npos ? xml.size() : found + std::char_traits<char>::length(end);
}

// Element names are not matched, as the parser does that later. With kMaxXmlDepth at 4 * 64 = 256,
// 256 open elements pass and the 257th returns true.
bool NestedTooDeeply(const std::string& xml) {
    int depth = 0;
    size_t i = xml.find('<');
    while (i != std::string::npos && i + 1 < xml.size()) {
        const char next = xml[i + 1];
        // Comments and CDATA also start with "<!" and may contain '>', so they must be tested
        // before the general '!' branch, which stops at the first '>'.
        if (xml.compare(i, 4, "<!--") == 0) {
            i = SkipPast(xml, i + 4, "-->");
        } else if (xml.compare(i, 9, "<![CDATA[") == 0) {
            i = SkipPast(xml, i + 9, "]]>");
        } else if (next == '?') {
            i = SkipPast(xml, i + 2, "?>");
        } else if (next == '!') {
            i = SkipPast(xml, i + 2, ">");
        } else if (next == '/') {
            // Held at zero so that stray closing tags cannot build up credit that hides later
            // nesting.
            depth = depth > 0 ? depth - 1 : 0;
            i = SkipPast(xml, i + 2, ">");
        } else {
            size_t k = i + 1;
            char quote = 0;
            for (; k < xml.size(); ++k) {
                const char c = xml[k];
                if (quote != 0) {
                    // A quoted value ends at the same quote character that opened it; until then a
                    // '>' or the other quote is plain text.
                    quote = c == quote ? 0 : quote;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
            }
            if (k >= xml.size()) {
                return false;  // unfinished: the parser refuses it anyway
            }
            // A self-closing tag short-circuits before ++depth, since no closing tag will follow
            // to undo it.
            if (xml[k - 1] != '/' && ++depth > kMaxXmlDepth) {
                return true;
            }
            i = k + 1;
        }
        i = xml.find('<', i);
    }
    return false;
}

bool Convert(const std::string& tag, const ptree& node, PropertyList& out, int depth, std::string& error);

// Keys and values are siblings in the XML, so the key is remembered until its value arrives: a key
// "a" followed by an integer 1 becomes the entry ("a", Integer "1"). Duplicate keys are kept as
// separate entries.
bool ConvertDict(const ptree& node, PropertyList& out, int depth, std::string& error) {
    out.type = PropertyList::Type::Dict;
    std::string pendingKey;
    bool haveKey = false;
    for (const auto& child : node) {
        // Boost stores an element's attributes as a child node with this reserved name; it is not
        // a value.
        if (child.first == "<xmlattr>" || child.first == "<xmlcomment>") {
            continue;
        }
        if (child.first == "key") {
            pendingKey = child.second.data();
            haveKey = true;
            continue;
        }
        if (!haveKey) {
            error = "a dict value without its key";
            return false;
        }
        PropertyList value;
        if (!Convert(child.first, child.second, value, depth + 1, error)) {
            return false;
        }
        out.entries.emplace_back(pendingKey, std::move(value));
        // The key is used up, so a second value in a row fails instead of reusing it.
        haveKey = false;
    }
    return true;
}

bool ConvertArray(const ptree& node, PropertyList& out, int depth, std::string& error) {
    out.type = PropertyList::Type::Array;
    for (const auto& child : node) {
        if (child.first == "<xmlattr>" || child.first == "<xmlcomment>") {
            continue;
        }
        PropertyList value;
        if (!Convert(child.first, child.second, value, depth + 1, error)) {
            return false;
        }
        out.items.push_back(std::move(value));
    }
    return true;
}

// The root value has depth 0, so values at depths 0 to 64 pass and depth 65 fails; scalars count
// as a level too.
bool Convert(const std::string& tag, const ptree& node, PropertyList& out, int depth, std::string& error) {
    if (depth > kMaxDepth) {
        error = "nested too deeply";
        return false;
    }
    if (tag == "dict") {
        return ConvertDict(node, out, depth, error);
    }
    if (tag == "array") {
        return ConvertArray(node, out, depth, error);
    }
    out.text = node.data();
    if (tag == "string") {
        out.type = PropertyList::Type::String;
    } else if (tag == "integer") {
        out.type = PropertyList::Type::Integer;
    } else if (tag == "real") {
        out.type = PropertyList::Type::Real;
    } else if (tag == "true" || tag == "false") {
        out.type = PropertyList::Type::Bool;
        out.boolean = tag == "true";
    } else if (tag == "data") {
        out.type = PropertyList::Type::Data;
    } else if (tag == "date") {
        out.type = PropertyList::Type::Date;
    } else {
        error = "unknown element <" + tag + ">";
        return false;
    }
    return true;
}

// Accepts one finite number with optional white space around it: "12 " gives 12, "12px" fails.
// strtod sets errno on a range error but does not clear it, hence the reset first. `value` may be
// overwritten even when the result is false.
bool ParseNumber(const std::string& text, double& value) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    value = std::strtod(begin, &end);
    if (end == begin || errno == ERANGE || !std::isfinite(value)) {
        return false;
    }
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') {
        ++end;
    }
    return *end == '\0';
}

}  // namespace

// A linear search in which the first of duplicate keys wins. The pointer leads into `entries`, so
// it is valid only until that vector changes or is destroyed.
const PropertyList* PropertyList::Find(const std::string& key) const {
    for (const auto& entry : entries) {
        if (entry.first == key) {
            return &entry.second;
        }
    }
    return nullptr;
}

std::string PropertyList::GetString(const std::string& key, const std::string& fallback) const {
    const PropertyList* value = Find(key);
    if (value == nullptr || value->type == Type::Dict || value->type == Type::Array) {
        return fallback;
    }
    return value->text;
}

double PropertyList::GetNumber(const std::string& key, double fallback) const {
    const PropertyList* value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (value->type == Type::Bool) {
        return value->boolean ? 1 : 0;
    }
    double number = 0;
    // Strings are parsed as well, so a string "3.5" reads as 3.5; GetBool is stricter and takes
    // numbers from Integer and Real values alone.
    if (value->type == Type::Dict || value->type == Type::Array || !ParseNumber(value->text, number)) {
        return fallback;
    }
    return number;
}

bool PropertyList::GetBool(const std::string& key, bool fallback) const {
    const PropertyList* value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (value->type == Type::Bool) {
        return value->boolean;
    }
    double number = 0;
    if ((value->type == Type::Integer || value->type == Type::Real) && ParseNumber(value->text, number)) {
        return number != 0;
    }
    return fallback;
}

// `out` keeps its old content when the text is refused before a root value is found; when Convert
// fails, it may hold the part converted so far.
bool PropertyList::Parse(const std::string& xml, PropertyList& out, std::string& error) {
    if (NestedTooDeeply(xml)) {
        error = "nested too deeply";
        return false;
    }
    ptree tree;
    try {
        std::istringstream stream(xml);
        boost::property_tree::read_xml(stream, tree, boost::property_tree::xml_parser::no_comments);
    } catch (const boost::property_tree::xml_parser_error& e) {
        error = std::string("not well-formed XML: ") + e.message() + " at line " + std::to_string(e.line());
        return false;
    }
    const auto plist = tree.get_child_optional("plist");
    if (!plist) {
        error = "no <plist> element";
        return false;
    }
    for (const auto& child : *plist) {
        if (child.first == "<xmlattr>") {
            continue;
        }
        // The first child that is not the attribute node is the root value; later siblings are
        // ignored.
        out = PropertyList();
        return Convert(child.first, child.second, out, 0, error);
    }
    error = "an empty <plist> element";
    return false;
}

bool PropertyList::LoadFile(const std::string& path, PropertyList& out, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open the file";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), out, error);
}

// Braces, commas and white space are all plain separators, so the nesting is not checked:
// "{{1,2},{3,4}}" and "1 2 3 4" give the same four values.
bool ParsePlistNumbers(const std::string& text, size_t count, double* values) {
    size_t found = 0;
    const char* p = text.c_str();
    while (*p != '\0') {
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') {
            ++p;
            continue;
        }
        char* end = nullptr;
        errno = 0;
        const double value = std::strtod(p, &end);
        // Testing found == count before the store keeps a surplus number from being written past
        // the caller's array. Values stored before a failure stay there.
        if (end == p || errno == ERANGE || !std::isfinite(value) || found == count) {
            return false;
        }
        values[found++] = value;
        p = end;
    }
    return found == count;
}

}  // namespace engine
