#pragma once
// The kinds of floating notice; each has its outline colour (TextNotify).
namespace game {

enum class NoticeType { Notice = 0, Error = 1, Rewards = 2 };

}  // namespace game
