#pragma once

// Names used by HPCI peers for their roles, messages, stream kinds,
// resolutions and purposes. The composer itself does not use them; they are
// kept here so that code working with HPCI messages spells them one way.
// The spellings are the peers' own and are kept exactly, "ACKNOLEDGE" too.
namespace Quorvia::Halvane::FrameComposer::HpciFrameComposer::HpciStringConstants {

// Peer roles.
inline constexpr char kRoleNone[] = "NONE";
inline constexpr char kRoleStreamClient[] = "STRMCLNT";
inline constexpr char kRoleStreamServer[] = "STRMSRVR";
inline constexpr char kRoleBroadcast[] = "BROADCAST";
inline constexpr char kRoleLocalhost[] = "LOCALHOST";
inline constexpr char kRoleBroadcastStreamClient[] = "BROADCAST_STREAM_CLIENT";

// Messages.
inline constexpr char kMessageGrabPostTrigger[] = "GRAB_POST_TRIGGER";
inline constexpr char kMessageGrabPreTrigger[] = "GRAB_PRE_TRIGGER";
inline constexpr char kMessageGrabSecsTrigger[] = "GRAB_SECS_TRIGGER";
inline constexpr char kMessageGrabStartClock[] = "GRAB_START_CLOCK";
inline constexpr char kMessageGrabStopClock[] = "GRAB_STOP_CLOCK";
inline constexpr char kMessageGrabStartCycle[] = "GRAB_START_CYCLE";
inline constexpr char kMessageGrabEndCycle[] = "GRAB_END_CYCLE";
inline constexpr char kMessageGrabCycleFrame[] = "GRAB_CYCLE_FRAME";
inline constexpr char kMessageGrabCycleFrameLost[] = "GRAB_CYCLE_FRAME_LOST";
inline constexpr char kMessageGrabLiveFrame[] = "GRAB_LIVE_FRAME";
inline constexpr char kMessageGrabLiveFrameLost[] = "GRAB_LIVE_FRAME_LOST";
inline constexpr char kMessageGrabCancel[] = "GRAB_CANCEL";
inline constexpr char kMessageGrabStop[] = "GRAB_STOP";
inline constexpr char kMessageGrabFetch[] = "GRAB_FETCH";
inline constexpr char kMessageRegister[] = "REGISTER";
inline constexpr char kMessageUnregister[] = "UNREGISTER";
inline constexpr char kMessageAcknowledge[] = "ACKNOLEDGE";
inline constexpr char kMessageSyncLiveFrame[] = "SYNC_LIVE_FRAME";

// Stream kinds.
inline constexpr char kStreamFullH264[] = "Full.h264";
inline constexpr char kStreamHdH264[] = "Hd.h264";
inline constexpr char kStreamBinRle[] = "Bin.rle";
inline constexpr char kStreamMogRle[] = "Mog.rle";
inline constexpr char kStreamSpare[] = "Spare";
inline constexpr char kStreamUnknown[] = "Unknown";

// Resolutions.
inline constexpr char kResolutionLow[] = "LoRes";
inline constexpr char kResolutionHigh[] = "HiRes";

// Purposes.
inline constexpr char kPurposeFetch[] = "Fetch";
inline constexpr char kPurposeDisplay[] = "Display";
inline constexpr char kPurposeStorage[] = "Storage";
inline constexpr char kPurposePreVideo[] = "PreVideo";
inline constexpr char kPurposePostVideo[] = "PostVideo";
inline constexpr char kPurposeConvert[] = "Convert";
inline constexpr char kPurposeBackground[] = "Background";

}  // namespace Quorvia::Halvane::FrameComposer::HpciFrameComposer::HpciStringConstants
