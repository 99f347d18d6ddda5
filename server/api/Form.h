#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace server {

struct BadField : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The fields of a request body, "name=value&name=value", each percent-decoded once.
class Form {
public:
    explicit Form(std::string_view body);

    bool has(const std::string& name) const { return _fields.contains(name); }

    /// Empty for an absent field.
    std::string text(const std::string& name) const;

    /// These throw BadField when the field is absent, or is not a non-empty text of at most `maxBytes`,
    /// or not a decimal number from 0 to INT_MAX.
    std::string required(const std::string& name, std::size_t maxBytes) const;
    int count(const std::string& name) const;

private:
    std::map<std::string, std::string> _fields;
};

}  // namespace server
