#pragma once
#include <string>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static void Quit(); // ends the loop after this frame; components get OnApplicationQuit
    static bool isQuitting();
    static bool isFocused();
    static const std::string& persistentDataPath();
    static RuntimePlatform platform();
    static const std::string& identifier();
    static const std::string& version();
    static void OpenURL(const std::string& url); // recorded only; never handed to a shell
    static const std::string& lastOpenedURL();
    static int vSyncCount();
    static void SetVSyncCount(int n);
};

} // namespace engine
