# fish completion for quellix

# A comma-separated list: items after the last comma, none twice, and "all" only alone.
function __quellix_items
    set -l token (commandline -ct | string replace -r '^--[a-z-]+=' '')
    set -l named (string split , -- $token)
    set -e named[-1]
    set -l before ''
    if set -q named[1]
        set before (string join , -- $named),
    end
    for item in $argv
        if test $item = all; and set -q named[1]
            continue
        end
        contains -- $item $named; or echo $before$item
    end
end

set -l verbs list status apply clean update
set -l adverts all main change-room chat-room webcam video-call im-statusbar
set -l ui all insider email mobile voice contact-card plugins-toolbar contacts-tab yupdates-tab system-notifications

complete -c quellix -f
complete -c quellix -n "not __fish_seen_subcommand_from $verbs" -a list -d 'Print every installation found'
complete -c quellix -n "not __fish_seen_subcommand_from $verbs" -a status -d 'Print where the installation stands'
complete -c quellix -n "not __fish_seen_subcommand_from $verbs" -a apply -d 'Remove adverts, trim the window, switch settings'
complete -c quellix -n "not __fish_seen_subcommand_from $verbs" -a clean -d 'Undo what apply did'
complete -c quellix -n "not __fish_seen_subcommand_from $verbs" -a update -d 'Check for a newer version of Quellix'
complete -c quellix -n "not __fish_seen_subcommand_from $verbs" -l help -d 'Print the usage'
complete -c quellix -n "not __fish_seen_subcommand_from $verbs" -l version -d 'Print the version'

complete -c quellix -n "__fish_seen_subcommand_from list status apply clean" -l prefix -x -a '(__fish_complete_directories)' -d 'Wine prefix to work on, in place of WINEPREFIX'
# A Windows path inside the prefix, not a Linux one: offer the messenger's usual folder.
complete -c quellix -n "__fish_seen_subcommand_from status apply clean" -l folder -x -a "(printf '%s\n' 'C:\\\\Program Files\\\\Yahoo!\\\\Messenger')" -d "The messenger's folder, as Windows names it"
complete -c quellix -n "__fish_seen_subcommand_from list status apply clean" -l json -d 'Print JSON'
complete -c quellix -n "__fish_seen_subcommand_from apply clean" -l dry-run -d 'Show what the run would do, change nothing'
complete -c quellix -n "__fish_seen_subcommand_from status" -l report -r -F -d 'Also write a problem report'

complete -c quellix -n "__fish_seen_subcommand_from apply" -l adverts -x -a "(__quellix_items $adverts)" -d 'Adverts to remove'
complete -c quellix -n "__fish_seen_subcommand_from apply" -l color -x -d 'Background of the HTML replacement file (#RRGGBB)'
complete -c quellix -n "__fish_seen_subcommand_from apply" -l multiple-instances -x -a 'on off' -d 'Allow several copies of the messenger'
complete -c quellix -n "__fish_seen_subcommand_from apply" -l auto-start -x -a off -d 'Stop the messenger starting with Windows'
complete -c quellix -n "__fish_seen_subcommand_from apply" -l smiley-search -x -a 'on off' -d 'Smiley search'
complete -c quellix -n "__fish_seen_subcommand_from apply" -l ui -x -a "(__quellix_items $ui)" -d 'Window items to remove'

complete -c quellix -n "__fish_seen_subcommand_from clean" -l restore-backup -d 'Put the backup YahooMessenger.bak back'
complete -c quellix -n "__fish_seen_subcommand_from clean" -l remove-html -d 'Remove the HTML replacement file'
complete -c quellix -n "__fish_seen_subcommand_from clean" -l restore-ui -d 'Put the original skins back'

complete -c quellix -n "__fish_seen_subcommand_from update" -l check -d 'Check for a newer version'
