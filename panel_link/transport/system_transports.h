#pragma once
// The system's transport of each channel kind: the serial communicator for serial and USB
// lines, the TCP communicator (with the reply-end rule of enciphered frames) for TCP.
#include "panel_link/transport/comm_transport.h"
#include "panel_link/transport/comm_types.h"

// cctNONE makes nothing.
SMadeTransport MakeSystemTransport(EcommChanType kind, const SSerialInit& serial, const STcpClientInit& tcp);
