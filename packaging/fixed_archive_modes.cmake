# Run by cpack on each package it made. cpack gives each member of a .deb's ar
# archive the mode its temporary file got from the umask; dpkg-deb writes 0644
# whatever the umask, and so does this: the mode field of every member header.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    execute_process(
        COMMAND perl -e [[
            open(my $deb, '+<', $ARGV[0]) or die "$ARGV[0]: $!\n";
            binmode $deb;
            my $at = 8;  # past "!<arch>\n"
            while (seek($deb, $at, 0) && read($deb, my $header, 60) == 60) {
                my $size = substr($header, 48, 10) + 0;
                seek($deb, $at + 40, 0) && print $deb '100644  ' or die "$ARGV[0]: $!\n";
                $at += 60 + $size + $size % 2;
            }
            close($deb) or die "$ARGV[0]: $!\n";
        ]] "${deb}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
