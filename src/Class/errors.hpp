#pragma once

#include "platform/result.hpp"

namespace classdump {

// The errors of whatever reads bytes. A `parse` that fails leaves nothing allocated.
using ParseError = ErrorSet<Error::EndOfStream, Error::ReadFailed, Error::OutOfMemory,
                            Error::InvalidMagicNumber, Error::InvalidTag>;
template <class T>
using Parsed = Result<T, ParseError>;

// The errors of a lookup: the index names no slot, or the slot is empty or of the wrong kind.
using ResolveError = ErrorSet<Error::InvalidConstantPoolIndex, Error::InvalidConstantType>;
template <class T>
using Resolved = Result<T, ResolveError>;

// Both of the above: decoding an attribute looks up its name and then reads its body.
using DecodeError =
    ErrorSet<Error::InvalidConstantPoolIndex, Error::InvalidConstantType, Error::EndOfStream,
             Error::ReadFailed, Error::OutOfMemory, Error::InvalidMagicNumber, Error::InvalidTag>;

}  // namespace classdump
