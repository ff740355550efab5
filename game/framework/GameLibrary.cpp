// Anchors the game library while its subsystems are being filled in.
namespace game {
int GameLibraryVersion() { return 1; }
}  // namespace game
