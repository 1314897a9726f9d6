#include "platform/storage/Preferences.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/storage/Files.h"
#include "platform/tasks/Workers.h"

#include <mutex>
#include <utility>

namespace Velmora::Platform {

/// What the worker shares with the main thread. It holds only the newest text, so a slow disk builds no backlog.
struct Preferences::Outbox {
    std::filesystem::path File;
    std::mutex Mutex;
    std::optional<std::string> Text;
    bool HasFailed = false;

    void Put(std::string text)
    {
        const std::scoped_lock lock(Mutex);
        Text = std::move(text);
    }

    std::optional<std::string> Take()
    {
        const std::scoped_lock lock(Mutex);
        return std::exchange(Text, std::nullopt);
    }

    void Write()
    {
        if (const std::optional<std::string> text = Take()) {
            const std::error_code error = Files::Write(File, *text);
            HasFailed = static_cast<bool>(error);
            if (error) {
                Log::Warning("{}: cannot save the preferences: {}", File.native(), error.message());
            }
        }
    }
};

Preferences::Preferences() = default;

Preferences::Preferences(std::filesystem::path file) : _outbox(std::make_unique<Outbox>())
{
    _outbox->File = std::move(file);
    Load();
}

Preferences::~Preferences()
{
    if (!_outbox) {
        return;
    }
    Workers::Get().WaitUntilIdle();
    if (_isDirty || _outbox->HasFailed) {
        _outbox->Put(Serialize());
        _outbox->Write();
    }
}

template <class T>
const T* Preferences::Find(std::string_view key) const
{
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

bool Preferences::Has(std::string_view key) const
{
    return _values.contains(key);
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t fallback) const
{
    const auto* value = Find<std::int32_t>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    return FindString(key).value_or(std::string(fallback));
}

std::optional<std::string> Preferences::FindString(std::string_view key) const
{
    const auto* value = Find<std::string>(key);
    return value ? std::optional(*value) : std::nullopt;
}

void Preferences::SetInt(std::string_view key, std::int32_t value)
{
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

void Preferences::Set(std::string_view key, Value value)
{
    if (const auto found = _values.find(key); found == _values.end() || found->second != value) {
        _values.insert_or_assign(std::string(key), std::move(value));
        _isDirty = true;
    }
}

void Preferences::Delete(std::string_view key)
{
    _isDirty |= _values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll()
{
    _isDirty |= !_values.empty();
    _values.clear();
}

void Preferences::Flush()
{
    if (std::exchange(_isDirty, false) && _outbox) {
        _outbox->Put(Serialize());
        Workers::Get().Run([outbox = _outbox.get()] { outbox->Write(); });
    }
}

void Preferences::Load()
{
    const std::filesystem::path& file = _outbox->File;
    if (!Files::Exists(file)) {
        return;
    }
    const auto document = Json::parse(Files::ReadText(file).value_or(""), nullptr, false);
    if (!document.is_object()) {
        Log::Warning("{}: the preferences are damaged and have been set aside", file.native());
        Files::SetAside(file);
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            _values.emplace(key, value.get<std::string>());
        } else if (const auto number = value.is_number_integer() ? NumberOf<std::int32_t>(value) : std::nullopt) {
            _values.emplace(key, *number);
        } else {
            Log::Warning("{}: \"{}\" is neither a 32-bit integer nor a text", file.native(), key);
        }
    }
}

std::string Preferences::Serialize() const
{
    auto document = Json::object();
    for (const auto& [key, value] : _values) {
        std::visit([&entry = document[key]](const auto& held) { entry = held; }, value);
    }
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace Velmora::Platform
