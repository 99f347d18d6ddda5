#pragma once

#include <rapidjson/fwd.h>

using JsonValue = rapidjson::Value;
using JsonDocument = rapidjson::Document;
using JsonWriter = rapidjson::PrettyWriter<rapidjson::StringBuffer, rapidjson::UTF8<char>,
                                           rapidjson::UTF8<char>, rapidjson::CrtAllocator, 0>;
