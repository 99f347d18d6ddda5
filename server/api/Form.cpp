/*
 * Splits a request body into named texts once, on construction, and then answers typed lookups
 * from that map. A text that fails a check surfaces as BadField with the field's name.
 */
#include "server/api/Form.h"

#include "_common/text/StrUtil.h"
#include "_common/text/UrlText.h"
#include "server/Input.h"

namespace server {

// StrUtil::convQueryStringToMap will not do: it turns an encoded "+" into a space, too.
Form::Form(std::string_view body) {
    for (const std::string& field : StrUtil::componentsSeparatedByString(body, '&')) {
        // Splits at the first "=", so "a=b=c" gives "a" the value "b=c"; a piece without "=" is
        // dropped, and a repeated name keeps its last value.
        if (const auto equals = field.find('='); equals != std::string::npos) {
            _fields[field.substr(0, equals)] = URLdecode(field.substr(equals + 1));
        }
    }
}

std::string Form::text(const std::string& name) const {
    const auto field = _fields.find(name);
    return field == _fields.end() ? "" : field->second;
}

std::string Form::required(const std::string& name, std::size_t maxBytes) const {
    std::string value = text(name);
    // An absent field reads as empty, so one test covers both.
    if (value.empty() || value.size() > maxBytes) throw BadField(name);
    return value;
}

int Form::count(const std::string& name) const {
    const auto value = parseCount(text(name));
    if (!value) throw BadField(name);
    return *value;
}

}  // namespace server
