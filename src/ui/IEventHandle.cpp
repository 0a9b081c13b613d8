/*
 * Gives the shared touch pointers their storage, null until a dispatch sets them.
 */
#include "ui/IEventHandle.h"

engine::Event* IEventHandle::pEvent = nullptr;
engine::Touch* IEventHandle::pTouch = nullptr;
