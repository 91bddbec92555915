#include "EventSoundSetting.h"

#include "DynamicSymbol.h"

#include <xcb/xcb.h>

#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace desktop {
namespace {

// Reads one CARD16 or CARD32 of the property in the byte order it names.
struct Reader {
    const unsigned char* data;
    std::size_t size;
    bool bigEndian;

    bool has(std::size_t at, std::size_t count) const { return at <= size && count <= size - at; }
    std::uint32_t number(std::size_t at, int bytes) const
    {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            const int shift = bigEndian ? 8 * (bytes - 1 - i) : 8 * i;
            value |= std::uint32_t{data[at + static_cast<std::size_t>(i)]} << shift;
        }
        return value;
    }
};

constexpr std::size_t padded(std::size_t n) { return (n + 3) & ~std::size_t{3}; }

} // namespace

// The few libxcb calls needed, found in the copy Qt's X11 plugin loaded.
// The handle is never closed: it holds libxcb in the process for as long as
// it lives, so a thread still waiting inside libxcb at exit never finds its
// code gone, whatever the toolkit unloads.
struct EventSoundSetting::Xcb {
    decltype(&xcb_connect) connect;
    decltype(&xcb_connection_has_error) hasError;
    decltype(&xcb_disconnect) disconnect;
    decltype(&xcb_intern_atom) internAtom;
    decltype(&xcb_intern_atom_reply) internAtomReply;
    decltype(&xcb_get_selection_owner) selectionOwner;
    decltype(&xcb_get_selection_owner_reply) selectionOwnerReply;
    decltype(&xcb_get_property) getProperty;
    decltype(&xcb_get_property_reply) getPropertyReply;
    decltype(&xcb_get_property_value) propertyValue;
    decltype(&xcb_get_property_value_length) propertyValueLength;

    static const Xcb* loaded()
    {
        static const Xcb* const xcb = [] {
            void* library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
            auto* found = new Xcb{};
            if (library && resolve(library, "xcb_connect", found->connect)
                && resolve(library, "xcb_connection_has_error", found->hasError)
                && resolve(library, "xcb_disconnect", found->disconnect)
                && resolve(library, "xcb_intern_atom", found->internAtom)
                && resolve(library, "xcb_intern_atom_reply", found->internAtomReply)
                && resolve(library, "xcb_get_selection_owner", found->selectionOwner)
                && resolve(library, "xcb_get_selection_owner_reply", found->selectionOwnerReply)
                && resolve(library, "xcb_get_property", found->getProperty)
                && resolve(library, "xcb_get_property_reply", found->getPropertyReply)
                && resolve(library, "xcb_get_property_value", found->propertyValue)
                && resolve(library, "xcb_get_property_value_length", found->propertyValueLength))
                return static_cast<const Xcb*>(found);
            delete found;
            return static_cast<const Xcb*>(nullptr);
        }();
        return xcb;
    }
};

EventSoundSetting::EventSoundSetting(std::optional<std::string> display)
    : display_(std::move(display)), xcb_(display_ ? Xcb::loaded() : nullptr)
{
}

EventSoundSetting::~EventSoundSetting() { disconnect(); }

void EventSoundSetting::disconnect()
{
    if (connection_)
        xcb_->disconnect(connection_);
    connection_ = nullptr;
}

xcb_connection_t* EventSoundSetting::connection()
{
    if (!xcb_)
        return nullptr;
    // A connection the X server broke off is replaced at the next reading.
    if (connection_ && xcb_->hasError(connection_) != 0)
        disconnect();
    if (!connection_) {
        xcb_connection_t* const opened = xcb_->connect(display_->empty() ? nullptr : display_->c_str(), nullptr);
        if (xcb_->hasError(opened) != 0)
            xcb_->disconnect(opened);
        else
            connection_ = opened;
    }
    return connection_;
}

bool EventSoundSetting::enabled()
{
    xcb_connection_t* const x11 = connection();
    if (!x11)
        return true;
    const auto atom = [this, x11](const char* name) -> xcb_atom_t {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_->internAtomReply(x11, xcb_->internAtom(x11, 1, std::uint16_t(std::strlen(name)), name), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    };
    // A settings daemon owns the selection of the first screen and keeps
    // the settings in a property of the owning window.
    const xcb_atom_t selection = atom("_XSETTINGS_S0");
    if (selection == XCB_ATOM_NONE)
        return true;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_->selectionOwnerReply(x11, xcb_->selectionOwner(x11, selection), nullptr), &std::free);
    const xcb_atom_t settings = atom("_XSETTINGS_SETTINGS");
    if (!owner || owner->owner == XCB_WINDOW_NONE || settings == XCB_ATOM_NONE)
        return true;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_->getPropertyReply(x11, xcb_->getProperty(x11, 0, owner->owner, settings, settings, 0, 1 << 16), nullptr),
        &std::free);
    if (!property || property->format != 8)
        return true;
    const auto* data = static_cast<const unsigned char*>(xcb_->propertyValue(property.get()));
    const auto size = static_cast<std::size_t>(xcb_->propertyValueLength(property.get()));
    return findInteger(data, size, "Net/EnableEventSounds").value_or(1) != 0;
}

// The property: byte order (1 byte, then 3 unused), serial (4), count (4),
// then each setting: type (1: 0 integer, 1 string, 2 colour), unused (1),
// name length (2), name padded to 4, last-change serial (4), and its value:
// an integer (4), a string's length (4) and bytes padded to 4, or a colour
// (4 × 2).
std::optional<int> EventSoundSetting::findInteger(const unsigned char* data, std::size_t size, std::string_view name)
{
    if (!data || size < 12)
        return std::nullopt;
    const Reader in{data, size, data[0] != 0};
    const std::uint32_t count = in.number(8, 4);
    std::size_t at = 12;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!in.has(at, 4))
            return std::nullopt;
        const unsigned type = data[at];
        const std::size_t nameLength = in.number(at + 2, 2);
        const std::size_t nameAt = at + 4;
        const std::size_t valueAt = nameAt + padded(nameLength) + 4;
        if (!in.has(nameAt, nameLength) || !in.has(valueAt, 4))
            return std::nullopt;
        const std::string_view settingName(reinterpret_cast<const char*>(data + nameAt), nameLength);
        switch (type) {
        case 0:
            if (settingName == name)
                return static_cast<int>(static_cast<std::int32_t>(in.number(valueAt, 4)));
            at = valueAt + 4;
            break;
        case 1:
            at = valueAt + 4 + padded(in.number(valueAt, 4));
            break;
        case 2:
            at = valueAt + 8;
            break;
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace desktop
