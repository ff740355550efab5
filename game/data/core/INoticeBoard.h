#pragma once
// The floating notice text ("Ads is not ready now."), as the economy shows it. A board set as a
// World service wins; otherwise the scenes' persistent TextNotify shows it; without either the
// notice only goes to the log.
#include <string_view>

namespace game {

class INoticeBoard {
public:
    enum class NoticeType : int { Notice = 0 };

    virtual ~INoticeBoard() = default;

    virtual void ShowNotify(std::string_view text, NoticeType type, float time, float minY, float distance) = 0;

    static INoticeBoard* Find();
    // Shows the notice the usual way (Notice, 2 s, -100, 100), or logs it when no board is set.
    static void Show(std::string_view text);

protected:
    INoticeBoard() = default;
    INoticeBoard(const INoticeBoard&) = default;
    INoticeBoard& operator=(const INoticeBoard&) = default;
};

}  // namespace game
