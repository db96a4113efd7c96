"""The harness's error and the pace at which it polls."""

POLL_INTERVAL = 0.1


class HarnessError(Exception):
    """Something in the session did not happen as expected; the message says what."""
