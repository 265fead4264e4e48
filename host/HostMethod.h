// The seven host methods by name, as the platform side and the trace know them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

// The order is part of the contract: each value is the index of its row in kHostMethods.
enum class HostMethod {
    ShowAddBanner,
    HideAddBanner,
    RequestNewInterstitial,
    ShowAdmobInterstitial,
    IsInterstialClosed,
    ShowExitDialogue,
    OpenURL,
};

struct HostMethodInfo {
    HostMethod method;
    std::string_view name;       // "showAddBanner"
    // Arguments in brackets, then the result: "()Z" takes nothing and returns a boolean,
    // "(Ljava/lang/String;)V" takes a string and returns nothing.
    std::string_view signature;  // JNI signature, "()V"
};

// Rows stand in the order of the enum; a new method goes at the same place in both, and the
// array's size grows with it.
inline constexpr std::array<HostMethodInfo, 7> kHostMethods = {{
    {HostMethod::ShowAddBanner, "showAddBanner", "()V"},
    {HostMethod::HideAddBanner, "hideAddBanner", "()V"},
    {HostMethod::RequestNewInterstitial, "requestNewInterstitial", "()V"},
    {HostMethod::ShowAdmobInterstitial, "showAdmobInterstitial", "()V"},
    {HostMethod::IsInterstialClosed, "isInterstialClosed", "()Z"},
    {HostMethod::ShowExitDialogue, "showExitDialogue", "()V"},
    {HostMethod::OpenURL, "openURL", "(Ljava/lang/String;)V"},
}};

// A plain index without a search: OpenURL is 6, the last of the seven rows.
inline constexpr const HostMethodInfo& hostMethodInfo(HostMethod method) {
    return kHostMethods[static_cast<size_t>(method)];
}

// Compares the whole name, case included; an unknown name gives nullopt.
inline std::optional<HostMethod> hostMethodByName(std::string_view name) {
    for (const HostMethodInfo& info : kHostMethods)
        if (info.name == name) return info.method;
    return std::nullopt;
}
