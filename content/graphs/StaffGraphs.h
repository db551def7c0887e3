#pragma once
// Blackboard names the staff graphs read, set by the scene on each worker's graph owner.

namespace Content::StaffVars {
inline constexpr const char* Speed = "Speed";
inline constexpr const char* RunSpeed = "RunSpeed";
inline constexpr const char* DeskPoint = "DeskPoint";   // receptionist: where it works (object)
inline constexpr const char* QueuePoint = "QueuePoint"; // receptionist: what it faces (vector)
inline constexpr const char* Target = "Target";         // cleaner, janitor: the zone it walks to
inline constexpr const char* TowelDepot = "TowelDepot"; // janitor: the depot (vector)
} // namespace Content::StaffVars
