#pragma once
// XML property lists (the sheet and particle-effect files): parsed with boost::property_tree's XML
// parser into a small value tree.

#include <string>
#include <utility>
#include <vector>

namespace engine {

class PropertyList {
public:
    enum class Type { String, Integer, Real, Bool, Dict, Array, Data, Date };

    Type type = Type::String;
    std::string text;  // strings, numbers as written, data and dates
    bool boolean = false;
    std::vector<std::pair<std::string, PropertyList>> entries;  // dict members in file order
    std::vector<PropertyList> items;                            // array elements

    // The member `key` of a dict; null when absent or when this is no dict.
    const PropertyList* Find(const std::string& key) const;
    // Typed reads with a fallback for absent or mistyped values.
    std::string GetString(const std::string& key, const std::string& fallback = std::string()) const;
    double GetNumber(const std::string& key, double fallback = 0) const;
    bool GetBool(const std::string& key, bool fallback = false) const;
    bool IsDict() const { return type == Type::Dict; }

    // Parses the XML text of a property list; on failure `error` says why.
    static bool Parse(const std::string& xml, PropertyList& out, std::string& error);
    static bool LoadFile(const std::string& path, PropertyList& out, std::string& error);
};

// Parses "{x,y}" (count 2) or "{{x,y},{w,h}}" (count 4), spaces allowed; false when the numbers are not
// exactly `count` finite values.
bool ParsePlistNumbers(const std::string& text, size_t count, double* values);

}  // namespace engine
