#pragma once

namespace java {
class VirtualMachine;
}

/// Does for the desktop's Java side what a phone does on loading the library: makes the natives known to
/// the machine, then calls JNI_OnLoad.
void loadLibrary(java::VirtualMachine& machine);
