#pragma once

#include <string>

#include "platform/core/clocks.h"
#include "platform/core/color.h"

/// Typed values in the preference store.
namespace od::PlayerPrefsExtensions {

/// Stored as 1 or 0; only 1 reads as true.
void SetBool(const std::string& key, bool value);
bool GetBool(const std::string& key, bool defaultValue = false);

void SetIntValue(const std::string& key, int value);
int GetIntValue(const std::string& key, int defaultValue = 0);
void SetFloatValue(const std::string& key, float value);
float GetFloatValue(const std::string& key, float defaultValue = 0);
void SetStringValue(const std::string& key, std::string value);
std::string GetStringValue(const std::string& key, std::string defaultValue = {});

/// One float for each component, under the key and a suffix such as "_x" or "_r".
void SetVector2(const std::string& key, Vec2 value);
Vec2 GetVector2(const std::string& key, Vec2 defaultValue);
void SetVector3(const std::string& key, Vec3 value);
Vec3 GetVector3(const std::string& key, Vec3 defaultValue);
void SetColor(const std::string& key, Color value);
Color GetColor(const std::string& key, Color defaultValue);

/// Stored as text: the ticks of 100 nanoseconds since 0001-01-01.
void SetDateTime(const std::string& key, UtcTime value);
UtcTime GetDateTime(const std::string& key, UtcTime defaultValue);

} // namespace od::PlayerPrefsExtensions
