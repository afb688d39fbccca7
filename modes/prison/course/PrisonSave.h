#pragma once

namespace shell {
class PlayerProfile;
class RezuvPrisonProfile;
namespace Fennick_reskin {
class Player;
}
} // namespace shell

namespace prison {

// The course's part of the one save root (the shell's), or null while the game manager or its root is
// missing.
shell::PlayerProfile* SaveRoot();
shell::RezuvPrisonProfile* PrisonProfile();
// The saved checkpoint, 0 without a save root.
int SavedCheckPoint();

// The shared player, or null.
shell::Fennick_reskin::Player* SharedPlayer();

// RezuvPrisonProfile.Reset, the course's operation on its profile: a fresh run. Checkpoint and weapon
// back to 0, the play clock to 0:00, then CheckPointCompleteEvent(0); the play time is left alone.
void ResetPrisonProfile(shell::RezuvPrisonProfile& profile);

} // namespace prison
