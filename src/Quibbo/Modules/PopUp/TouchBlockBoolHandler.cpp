/*
 * Holds the storage for the shared Instance handle, which starts out empty.
 */
#include "Quibbo/Modules/PopUp/TouchBlockBoolHandler.h"

engine::Handle<TouchBlockBoolHandler> TouchBlockBoolHandler::Instance;
