"""The release as a user gets it: the installer and the portable zip that
`make dist` wrote, each tried in a Wine prefix of its own."""
