#pragma once
// When an enciphered reply over TCP is complete. The panel enciphers its frame as whole AES
// blocks, the last one filled with zero bytes, so the end byte 0x7F cannot be seen on the wire.
// The bytes after the clear head must be whole blocks that decipher to a frame followed only by
// the zero fill: an unstuffed frame ends where its length field says, a stuffed one at its only
// 0x7F. With the IP board's header, two header bytes travel in clear and three more lead the
// enciphered part.
#include "panel_link/transport/tcp_client_communicator.h"

#include <QString>

TcpClientCommunicator::ReplyEndRule EncipheredReplyEnd(const QString& keyText, bool boardHeader);
